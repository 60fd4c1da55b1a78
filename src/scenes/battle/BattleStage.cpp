/*
 * Builds the battle's figures in world units: the stage with its backdrop and flames, the fighting
 * or forging hero, and the gods. AddStage comes first, since the others hang their objects on the
 * stage root and so move with it. The parts are linked here by pointers, tags and animator
 * parameters; the animations then trigger throws and strikes through their messages. The hero gets
 * a fireball template, while each god owns a single ball that is used again.
 */
#include <initializer_list>
#include <memory>

#include "engine/Animator.h"
#include "engine/Physics.h"
#include "game/battle/EnemySelector.h"
#include "game/battle/EnemyTable.h"
#include "game/battle/Gods.h"
#include "game/battle/HSaveScript.h"
#include "game/battle/HephaistosAtt.h"
#include "game/battle/HephaistosBuster.h"
#include "game/battle/HephaistosScripts.h"
#include "game/battle/SaveScripts.h"
#include "game/battle/StageBehaviours.h"
#include "game/names/AnimatorParameters.h"
#include "game/names/ObjectNames.h"
#include "game/names/Tags.h"
#include "game/presentation/AniPlay.h"
#include "game/presentation/Animation_seq.h"
#include "game/presentation/PoseRelease.h"
#include "scenes/battle/BattleAnimations.h"
#include "scenes/battle/BattleParts.h"

namespace scenes {

namespace {

constexpr float kPictureWidth = 720, kPictureHeight = 420, kPictureFloor = 300;  // backdrop pixels
// 720 backdrop pixels over 11.25 units make 64 pixels to a unit.
constexpr float kStageWidth = 11.25f;                                            // the screen's width in world units
constexpr float kFloorHeight = 0.15f;  // the floor a little above the board, so feet show
// The widths follow from the height, so a new figure height keeps the proportions: 2.3 * 260 / 280
// is about 2.14.
constexpr float kHeroWidth = kFigureHeight * 260 / 280;
constexpr float kGodWidth = kFigureHeight * 240 / 280;
constexpr engine::Vector3 kThrowFrom{0.9f, 0.25f, 0};  // the hero's hand
constexpr engine::Vector3 kGodThrowFrom{-0.8f, 0.1f, 0};
constexpr float kFlightSpeed = 7;     // world units per second
constexpr float kEnemyFlight = 1.3f;  // seconds, longer than the way to the hero
constexpr engine::Vector2 kBallSize{0.9f, 0.5f};
constexpr float kBallRadius = 0.25f;
constexpr float kFlash = 0.3f;  // seconds
constexpr float kSuperFlash = 0.5f;
constexpr float kFireFps = 10;

// Demons use the same layers, 8 for the figure and 9 for its effects, so a change here belongs in
// ArenaDemons.cpp as well.
enum Order { kBackdrop = -10, kFigures = 8, kEffects = 9 };

engine::SpriteRenderer& AddSprite(engine::GameObject& object, const std::string& picture, engine::Vector2 size,
                                  int order) {
  auto& sprite = object.AddComponent<engine::SpriteRenderer>();
  sprite.sprite = picture;
  sprite.size = size;
  sprite.sortingOrder = order;
  return sprite;
}

engine::GameObject& At(engine::Scene& scene, const std::string& name, engine::GameObject& parent,
                       engine::Vector3 local) {
  auto& object = scene.CreateObject(name, &parent);
  object.transform.localPosition = local;
  return object;
}

// Adds no body, so the area counts as still and is met only by something that carries a
// Rigidbody2D.
void AddTrigger(engine::GameObject& object, engine::Vector2 size) {
  auto& area = object.AddComponent<engine::Collider2D>();
  area.size = size;
  area.isTrigger = true;
}

// A moving trigger: areas that stand still never meet each other.
void AddBall(engine::GameObject& object, const std::string& picture, engine::Vector2 velocity, float lifetime) {
  AddSprite(object, picture, kBallSize, kEffects);
  object.AddComponent<engine::Rigidbody2D>().isKinematic = true;
  auto& area = object.AddComponent<engine::Collider2D>();
  area.shape = engine::Collider2D::Shape::Circle;
  // Half the picture's height: the contact circle covers the middle of the ball and leaves out its
  // longer ends.
  area.radius = kBallRadius;
  area.isTrigger = true;
  auto& flight = object.AddComponent<game::Projectile>();
  flight.velocity = velocity;
  flight.lifetime = lifetime;
}

// The hero's fireball flies to the enemy's centre and ends there; in the arena, where no god
// stands, it flies on through the demons until it has left the stage's right edge.
engine::Template FireballTemplate(bool acrossStage) {
  return {game::object::kFireball, [acrossStage](engine::Scene& scene) -> engine::GameObject& {
            auto& ball = scene.CreateObject(game::object::kFireball);
            ball.tag = game::tag::kFireball;
            float end = acrossStage ? kStageWidth / 2 + kBallSize.x : kFigureX;
            // From the hand at -3.2 + 0.9 = -2.3 to the end point. Against a god that is 3.2 + 2.3
            // = 5.5 units, about 0.79 seconds at speed 7; in the arena the end is 5.625 + 0.9 =
            // 6.525, so 8.825 units and about 1.26 seconds.
            float way = end + kFigureX - kThrowFrom.x;
            AddBall(ball, "fireball", {kFlightSpeed, 0}, way / kFlightSpeed);
            return ball;
          }};
}

// Makes an effect that shows only while its parameter flashes it, and puts the script T on the
// same object as the animator. The sprite starts with alpha 0, matching the controller's idle
// state, so nothing shows before the animator first runs.
template <class T>
T& Flash(engine::Scene& scene, const std::string& name, engine::GameObject& parent, engine::Vector3 local,
         const std::string& picture, engine::Vector2 size, const std::string& parameter) {
  auto& object = At(scene, name, parent, local);
  AddSprite(object, picture, size, kEffects).color.a = 0;
  object.AddComponent<engine::Animator>().controller = FlashController(parameter, kFlash);
  return object.AddComponent<T>();
}

// The super attack: a flash over the enemy's side whose contact area is out only while it
// flashes.
engine::Animator& AddSuperBoom(engine::Scene& scene, engine::GameObject& stage) {
  // Centred at 1.6, the contact area of 5.7 reaches from -1.25 to 4.45. That covers a god at 3.2
  // and stays clear of the hero, whose own area ends near -2.4.
  auto& boom = At(scene, game::object::kSuperBoom, stage, {kFigureX / 2, kFigureY, 0});
  AddSprite(boom, "superatt", {4, 2.3f}, kEffects).color.a = 0;
  auto& animator = boom.AddComponent<engine::Animator>();
  animator.controller = FlashController(game::parameter::kBoomAtt, kSuperFlash);
  // The area is a child of its own so that it can be switched off while the animator and
  // AreaDuringState on the parent keep running.
  auto& area = At(scene, "SuperAttArea", boom, {});
  area.tag = game::tag::kSuperAtt;
  area.AddComponent<engine::Rigidbody2D>().isKinematic = true;
  AddTrigger(area, {kFigureX + 2.5f, kFigureHeight});
  area.SetActive(false);
  auto& during = boom.AddComponent<game::AreaDuringState>();
  during.animator = &animator;
  // Must be the state name FlashController uses, or the area would never come out.
  during.state = "Flash";
  during.area = &area;
  return animator;
}

// Returns every god as its base type, so one table of plain function pointers can create them all.
template <class God>
game::EnemyGod& MakeGod(engine::GameObject& object) {
  return object.AddComponent<God>();
}

using GodMaker = game::EnemyGod& (*)(engine::GameObject&);
// Indexed by level, so the order must agree with game::GodTag. Too many entries fail to compile,
// but a missing one leaves a null pointer that AddGods would call.
constexpr GodMaker kGodMakers[game::kGodCount] = {
    &MakeGod<game::Ares>,     &MakeGod<game::Apollon>, &MakeGod<game::Aphrodite>, &MakeGod<game::Athena>,
    &MakeGod<game::Dionysos>, &MakeGod<game::Artemis>, &MakeGod<game::Hermes>,    &MakeGod<game::Demeter>,
    &MakeGod<game::Poseidon>, &MakeGod<game::Leah>,    &MakeGod<game::Kronos>};

}  // namespace

// Flames that flicker through the three fire frames, all of them drawn with one material, so
// they burn in step as one fire would.
void AddFires(engine::Scene& scene, engine::GameObject& stage, const char* name,
              std::initializer_list<engine::Vector3> places, engine::Vector2 size) {
  // The material is shared by the flames of one call, and the sprites keep it alive after this
  // function returns.
  auto material = std::make_shared<engine::Material>();
  bool first = true;
  for (const engine::Vector3& at : places) {
    auto& fire = At(scene, name, stage, at);
    AddSprite(fire, "fire/0", size, kBackdrop + 1).material = material;
    // One animation for the material: a second would move it on twice as fast.
    if (first) {
      auto& flicker = fire.AddComponent<game::Animation_seq>();
      flicker.fps = kFireFps;
      flicker.frames = {"fire/0", "fire/1", "fire/2"};
    }
    first = false;
  }
}

engine::GameObject& AddStage(engine::Scene& scene, const std::string& backdrop) {
  auto& stage = scene.CreateObject("Stage");
  stage.AddComponent<game::StagePlacement>().floorHeight = kFloorHeight;
  // 11.25 * 420 / 720 gives a height of 6.5625, so the picture is not distorted.
  float height = kStageWidth * kPictureHeight / kPictureWidth;
  // The floor line lies 120 pixels above the picture's lower edge, which is 1.875 units. Lowering
  // the backdrop by that much puts its painted floor at the stage's y = 0, where the figures' feet
  // are.
  float floorUp = height * (kPictureHeight - kPictureFloor) / kPictureHeight;
  auto& back = At(scene, "Backdrop", stage, {0, height / 2 - floorUp, 0});
  AddSprite(back, backdrop, {kStageWidth, height}, kBackdrop);
  // The backdrop's name also decides on the flames; any other backdrop, such as the god battle's,
  // gets none.
  if (backdrop == "stage/arena")
    AddFires(scene, stage, "Torch", {{-4.65f, 0.8f, 0}, {4.65f, 0.8f, 0}}, {0.7f, 1.0f});
  else if (backdrop == "stage/extraction")
    AddFires(scene, stage, "ForgeFire", {{0.2f, 1.0f, 0}, {1.2f, 1.1f, 0}}, {1.0f, 1.5f});
  return stage;
}

// The health bar is not set here, as the header is built later; AddFighters fills it in.
game::HephaistosScripts& AddHero(engine::Scene& scene, engine::GameObject& stage, bool acrossStage) {
  auto& hero = At(scene, game::object::kHephaistos, stage, {-kFigureX, kFigureY, 0});
  hero.tag = game::tag::kHephaistos;
  AddSprite(hero, "hero", {kHeroWidth, kFigureHeight}, kFigures);
  hero.AddComponent<engine::Animator>().controller = HeroController();
  // Three quarters of the picture's width, about 1.6 units, so near misses at the edges do not
  // count.
  AddTrigger(hero, {kHeroWidth * 0.75f, kFigureHeight});
  auto& target = At(scene, "Target", hero, kThrowFrom);
  // The fireballs' parent hangs on the stage and not on the hero, whereas the throwing point above
  // moves with him.
  auto& fireballs = At(scene, "Fireballs", stage, {});
  Flash<game::HephaistosAtt>(scene, "HephaistosAtt", hero, {0.4f, 0, 0}, "superatt", {1.6f, 1.6f},
                             game::parameter::kGratt);
  Flash<game::HSaveScript>(scene, "HSaveScript", hero, {0.3f, 0, 0}, "piece/shell", {1.4f, 1.4f},
                           game::parameter::kHsave);

  // "Jump" raises his hammer, as the board's ThisAnimator1 expects of the stage.
  hero.AddComponent<game::AniPlay>();
  hero.AddComponent<game::PoseRelease>();
  auto& scripts = hero.AddComponent<game::HephaistosScripts>();
  scripts.superBoom = &AddSuperBoom(scene, stage);
  scripts.target = &target;
  scripts.fireBallPrefub = FireballTemplate(acrossStage);
  scripts.parent = &fireballs;
  return scripts;
}

// This hero does not fight: he has no tag, contact area or fireballs, and stands nearer the centre
// at -1.6.
void AddForgingHero(engine::Scene& scene, engine::GameObject& stage) {
  auto& hero = At(scene, "HephaistosBuster", stage, {-kFigureX / 2, kFigureY, 0});
  AddSprite(hero, "hero", {kHeroWidth, kFigureHeight}, kFigures);
  auto& animator = hero.AddComponent<engine::Animator>();
  animator.controller = ForgeController();
  auto& sparks = At(scene, game::object::kKovkaEff, hero, {1.1f, -0.4f, 0});
  AddSprite(sparks, "particle/gold", {0.9f, 0.9f}, kEffects);
  // The sparks start inactive and stay for 0.3 seconds once shown. The blow's message at the anvil
  // is what calls for them.
  sparks.AddComponent<game::ShowFor>().seconds = kFlash;
  sparks.SetActive(false);
  auto& buster = hero.AddComponent<game::HephaistosBuster>();
  buster.animatorPers = &animator;
  buster.kovkaEff = &sparks;
}

// The armour flash is made once for all the gods, on the stage in front of their common place.
void AddGods(engine::Scene& scene, engine::GameObject& stage, game::EnemySelector& selector, engine::Image& timer) {
  Flash<game::SaveScripts>(scene, "SaveScripts", stage, {kFigureX - 0.9f, kFigureY, 0}, "piece/armor", {1.3f, 1.3f},
                           game::parameter::kSave);
  for (int level = 0; level < game::kGodCount; ++level) {
    std::string name = game::GodTag(level);
    auto& object = At(scene, name, stage, {kFigureX, kFigureY, 0});
    object.tag = name;
    std::string picture = "god/" + name;
    AddSprite(object, picture, {kGodWidth, kFigureHeight}, kFigures);
    auto& animator = object.AddComponent<engine::Animator>();
    AddTrigger(object, {kGodWidth * 0.75f, kFigureHeight});
    // The god is created before the controller because the attack parameter comes from its
    // members.
    game::EnemyGod& god = kGodMakers[level](object);
    animator.controller = GodController(picture, god.members().attackParameter);
    // All gods share this one image, which works as long as only one of them is active.
    god.filTimeAtt = &timer;

    auto& ball = At(scene, game::object::kEnemyFireball, object, kGodThrowFrom);
    ball.tag = game::tag::kEnemyFireball;
    AddBall(ball, "enemyfireball", {-kFlightSpeed, 0}, kEnemyFlight);
    // AddBall has just added the Projectile, so the pointer is not null.
    auto& flight = *ball.GetComponent<game::Projectile>();
    flight.hitTag = game::tag::kHephaistos;
    flight.reused = true;
    // The ball is the god's child, so its home is in the god's coordinates and equals its starting
    // place.
    flight.home = kGodThrowFrom;
    ball.SetActive(false);
    god.fireBall = &ball;

    // Everything is connected while the god is still out of play; the selector brings one in.
    object.SetActive(false);
    // Pushed in level order, so the index in enemyPrefub is the god's level.
    selector.enemyPrefub.push_back(&object);
  }
}

}  // namespace scenes
