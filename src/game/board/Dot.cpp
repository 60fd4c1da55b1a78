#include "game/board/Dot.h"

#include <cmath>
#include <utility>

#include "engine/Engine.h"
#include "engine/Fields.h"
#include "game/board/BoardFields.h"
#include "game/board/FindMatches.h"
#include "game/board/HitManger.h"
#include "game/board/PieceKinds.h"
#include "game/board/_Board.h"
#include "game/names/AnimatorParameters.h"
#include "game/names/Tags.h"
#include "game/presentation/AnimatorState.h"
#include "game/presentation/SoundManager.h"

namespace game {

namespace {
constexpr float kSlide = 0.4f;    // share of the remaining way a piece covers each frame
constexpr float kArrived = 0.1f;  // world units
constexpr float kPi = 3.1415927f;
constexpr float kSwapCheck = 0.5f;  // seconds
}  // namespace

void Dot::Awake() {
  // The flags start clear at creation rather than at the first frame, so that an authored start
  // position can make a piece special before it has run.
  iscolumBomb = isRowBomb = isColorBomb = isWrappedBomb = false;
}

void Dot::Start() {
  shineDelay = engine().random.Range(3.f, 6.f);
  shineDaleySeconds = shineDelay;
  animator = gameObject().GetComponent<engine::Animator>();
  if (engine::GameObject* found = FindWithTag(tag::kBoard)) board = found->GetComponent<_Board>();
  // The scene's single objects, as the board found them: the same ones, without a search of the
  // whole scene for every new piece.
  if (_Board* b = board.get()) {
    endGameManager = b->pieceLookups().endGameManager;
    hitManager = b->pieceLookups().hitManager;
    findMatches = b->findMatches;
    fieldsInScene = b->fieldsInScene;
    soundManager = b->soundManager;
  }
}

void Dot::Update() {
  shineDaleySeconds -= engine().clock.deltaTime;
  if (shineDaleySeconds <= 0) shineDaleySeconds = shineDelay;
  targetX = colum;
  targetY = row;
  _Board* b = board.get();
  if (!b) return;
  // Claimed whatever the distance, so a piece whose cell changed under it never leaves a cell
  // pointing at the wrong piece.
  if (b->PieceAt(colum, row) != this) b->ClaimCell(*this);
  engine::Transform& t = transform();
  engine::Vector3 p = t.position();
  if (std::abs(static_cast<float>(targetX) - p.x) > kArrived) {
    tempPosition = {static_cast<float>(targetX), p.y};
    p = engine::Lerp(p, engine::Vector3(tempPosition), kSlide);
  } else {
    p.x = static_cast<float>(targetX);
  }
  p.z = 0;
  if (std::abs(static_cast<float>(targetY) - p.y) > kArrived) {
    tempPosition = {p.x, static_cast<float>(targetY)};
    p = engine::Lerp(p, engine::Vector3(tempPosition), kSlide);
  } else {
    p.y = static_cast<float>(targetY);
  }
  p.z = 0;
  t.SetPosition(p);
}

engine::Vector2 Dot::PointerInWorld() const { return engine().ScreenToWorld(engine().input.pointer); }

void Dot::OnMouseDown() {
  if (hitManager) hitManager->DestroyHint();
  touchTaken_ = board && board->currentState == GameState::move;
  if (touchTaken_) firstTouchPosition = PointerInWorld();
}

void Dot::OnMouseUp() {
  // A press that came while the board was busy has no start point to swipe from.
  bool taken = std::exchange(touchTaken_, false);
  if (!board || board->currentState != GameState::move || !taken) return;
  finalTouchPosition = PointerInWorld();
  CalculateAngle();
  enemyMove2 = true;
}

void Dot::CalculateAngle() {
  float dx = finalTouchPosition.x - firstTouchPosition.x;
  float dy = finalTouchPosition.y - firstTouchPosition.y;
  if (std::abs(dy) > swipeResist || std::abs(dx) > swipeResist) {
    board->currentState = GameState::wait;
    swipeAngle = std::atan2(dy, dx) * 180 / kPi;
    MovePices();
    board->currentDot = this;
  } else {
    board->currentState = GameState::move;
  }
}

void Dot::MovePices() {
  float a = swipeAngle;
  if (a > -45 && a <= 45 && colum < board->width - 1)
    MovePiecesActual({1, 0});
  else if (a > 45 && a <= 135 && row < board->heigth - 1)
    MovePiecesActual({0, 1});
  else if ((a > 135 || a <= -135) && colum > 0)
    MovePiecesActual({-1, 0});
  else if (a >= -135 && a < -45 && row > 0)
    MovePiecesActual({0, -1});
  else
    board->currentState = GameState::move;
}

void Dot::MovePiecesActual(engine::Vector2 direction) {
  int dx = static_cast<int>(direction.x);
  int dy = static_cast<int>(direction.y);
  otherDot = board->allDots.at(colum + dx, row + dy);
  previousColum = colum;
  previousRow = row;
  Dot* other = otherDot.get();
  if (!board->lockTiles.at(colum, row) && !board->lockTiles.at(colum + dx, row + dy) && other) {
    other->colum -= dx;
    other->row -= dy;
    colum += dx;
    row += dy;
    board->ClaimCell(*other);
    board->ClaimCell(*this);
    StartSequence(CheckMoveCo());
  } else {
    board->currentState = GameState::move;
  }
  if (soundManager) soundManager->Swipe();
}

engine::Sequence Dot::CheckMoveCo() {
  // The swap this check belongs to, kept apart from a later swipe on the same piece.
  engine::Ref<Dot> partner = otherDot;
  int fromColum = previousColum, fromRow = previousRow;
  int toColum = colum, toRow = row;
  if (isColorBomb) {
    findMatches->MatchPicesofColor(partner->gameObject().tag);
    isMatched = true;
  } else if (partner->isColorBomb) {
    findMatches->MatchPicesofColor(gameObject().tag);
    partner->isMatched = true;
  }
  co_await engine::Seconds{kSwapCheck};
  Dot* other = partner.get();
  if (!other) co_return;
  // A piece of this swap destroyed or moved meanwhile by another cascade: the swap no longer
  // stands as the player made it, and that cascade hands the board back.
  if (board->PieceAt(toColum, toRow) != this || board->PieceAt(fromColum, fromRow) != other) co_return;
  if (isMatched || other->isMatched) {
    if (MoveCounter* counter = endGameManager.get(); counter && counter->requirements.gameType == GameType::Moves)
      counter->DecreaseCounterValue();
    board->DestroyMatches();
    co_return;
  }
  other->colum = toColum;
  other->row = toRow;
  colum = fromColum;
  row = fromRow;
  board->ClaimCell(*other);
  board->ClaimCell(*this);
  co_await engine::Seconds{kSwapCheck};
  board->currentDot = {};
  board->currentState = GameState::move;
}

void Dot::OnMouseOver() {
  if (!board || !HeroFights(board->levelKind)) return;
  if (!engine().input.GetMouseButtonDown(0) || AnySpecial()) return;
  ArmedItems* items = fieldsInScene.get();
  if (!items) return;
  // The item flags cross the pieces they make: "Ajeclt" arms isColorBom for a wrapped bomb,
  // "Color" arms isWrappedBom for a colour bomb.
  struct Arming {
    bool ArmedItems::*armed;
    bool Dot::*flag;
    engine::Template Dot::*overlay;
  };
  static constexpr Arming kArmings[] = {
      {&ArmedItems::isRowBom, &Dot::isRowBomb, &Dot::rowSword},
      {&ArmedItems::iscolumBom, &Dot::iscolumBomb, &Dot::columSword},
      {&ArmedItems::isWrappedBom, &Dot::isColorBomb, &Dot::colorBomb},
      {&ArmedItems::isColorBom, &Dot::isWrappedBomb, &Dot::wrappedBomb},
  };
  for (const Arming& a : kArmings) {
    if (!(items->*a.armed)) continue;
    this->*a.flag = true;
    AddOverlay(this->*a.overlay);
    if (a.flag == &Dot::isColorBomb) gameObject().tag = kColorBombTag;
    items->MinusCount();
  }
  items->iscolumBom = items->isRowBom = items->isColorBom = items->isWrappedBom = false;
}

void Dot::MakeRowBomb() { MakeSpecial(&Dot::isRowBomb, rowSword); }
void Dot::MakeColumBomb() { MakeSpecial(&Dot::iscolumBomb, columSword); }
void Dot::MakeWrappedBomb() { MakeSpecial(&Dot::isWrappedBomb, wrappedBomb); }

void Dot::MakeColorBomb() {
  if (MakeSpecial(&Dot::isColorBomb, colorBomb)) gameObject().tag = kColorBombTag;
}

bool Dot::MakeSpecial(bool Dot::*flag, const engine::Template& overlay) {
  for (bool Dot::*kind : {&Dot::iscolumBomb, &Dot::isRowBomb, &Dot::isColorBomb, &Dot::isWrappedBomb})
    if (kind != flag && this->*kind) return false;
  this->*flag = true;
  AddOverlay(overlay);
  return true;
}

void Dot::AddOverlay(const engine::Template& overlay) {
  Instantiate(overlay, transform().position(), 0, &gameObject());
}

void Dot::OverAnimation() {
  if (animator) animator->SetBool(parameter::kOver, true);
}

void Dot::Fields(engine::FieldVisitor& v) const {
  v("colum", colum)("row", row)("targetX", targetX)("targetY", targetY);
  v("isMatched", isMatched)("enemyMove2", enemyMove2)("animator", AnimatorState{animator.get()});
  v("shineDelay", shineDelay)("shineDaleySeconds", shineDaleySeconds)("endGameManager", endGameManager);
  v("hitManager", hitManager)("findMatches", findMatches)("soundManager", soundManager);
  v("previousColum", previousColum)("previousRow", previousRow)("board", board)("otherDot", otherDot);
  v("firstTouchPosition", firstTouchPosition)("finalTouchPosition", finalTouchPosition)("tempPosition", tempPosition);
  v("swipeAngle", swipeAngle)("swipeResist", swipeResist);
  v("iscolumBomb", iscolumBomb)("isRowBomb", isRowBomb)("isColorBomb", isColorBomb)("isWrappedBomb", isWrappedBomb);
  v("wrappedBomb", wrappedBomb)("rowSword", rowSword)("columSword", columSword)("colorBomb", colorBomb)("bomb", bomb);
  v("fieldsInScene", fieldsInScene);
}

}  // namespace game
