/*
 * Runs a leaderboard on this device: a local player, a score board and a screen of rows. Activate
 * finds or creates the service and opens the board once; Authenticate has to succeed before
 * ReportScore accepts a score. Failures from the player and the board become log lines, and their
 * write results also go to the engine's write fault reports. The rows are built once, and
 * ShowLeaderboardUI refills them at each opening.
 */
#include "game/services/LocalGamesService.h"

#include "engine/Engine.h"
#include "game/services/KeptService.h"
#include "game/services/ServiceUi.h"

namespace game {

namespace {
constexpr float kRowTop = 230;  // canvas pixels from the panel's centre
constexpr float kRowPitch = 68;
constexpr float kRowWidth = 500;
}  // namespace

LocalGamesService* LocalGamesService::Active(engine::Engine& engine) {
  return engine.FindObjectOfType<LocalGamesService>();
}

LocalGamesService& LocalGamesService::Activate(engine::Engine& engine, const std::string& leaderboardId) {
  auto& service = KeptService<LocalGamesService>(engine, "LocalGamesService", serviceui::kLeaderboardOrder);
  // Set on every activation, so a later scene can change which leaderboard is shown although the
  // board file is opened only once.
  service.shownLeaderboardId_ = leaderboardId;
  if (!service.opened_) {
    // Set before the board is opened, so a failed open is logged once and not tried again by later
    // scenes.
    service.opened_ = true;
    // A copy that may not write keeps its scores in memory.
    const auto folder = engine.dataReadOnly() ? std::filesystem::path() : engine.dataDir();
    // An empty folder is passed on as it is. Appending the file name to it would give the relative
    // path "leaderboard.json", and so a file in the working directory.
    std::string error = service.board_.Open(folder.empty() ? folder : folder / "leaderboard.json");
    if (!error.empty()) service.Fail("leaderboard starts empty: " + error);
  }
  return service;
}

bool LocalGamesService::Authenticate() {
  std::string error = player_.Authenticate(engine().dataReadOnly() ? std::filesystem::path() : engine().dataDir());
  // Reported whether or not the sign-in succeeded, since the two outcomes are separate.
  if (player_.lastWrite()) engine().writeFaults.Report("player.json", *player_.lastWrite());
  if (!error.empty()) Fail("sign-in failed: " + error);
  return error.empty();
}

bool LocalGamesService::ReportScore(std::int64_t score, const std::string& leaderboardId) {
  std::string error = signedIn() ? board_.Report(leaderboardId, {userName(), score}) : "no player signed in";
  // Without a signed-in player the board was not called, and its last write would belong to an
  // earlier report.
  if (signedIn() && board_.lastWrite()) engine().writeFaults.Report("leaderboard.json", *board_.lastWrite());
  if (!error.empty()) {
    Fail("score " + std::to_string(score) + " not reported: " + error);
    return false;
  }
  // Reached only by an accepted score; a refused one leaves the previous value in place.
  lastReportedScore_ = score;
  return true;
}

void LocalGamesService::ShowLeaderboardUI() {
  auto best = Top(shownLeaderboardId_);
  // Goes over the rows, not the scores, so rows filled at an earlier opening are hidden when they
  // are no longer needed. With 3 scores, rows 0 to 2 are filled and the rest are switched off.
  for (size_t i = 0; i < rankTexts_.size(); ++i) {
    if (!rankTexts_[i] || !scoreTexts_[i]) continue;
    bool filled = i < best.size();
    // The parent is the row's stripe, so one call shows or hides the background and both texts.
    rankTexts_[i]->gameObject().transform.parent()->SetActive(filled);
    if (!filled) continue;
    rankTexts_[i]->text = std::to_string(i + 1) + ".  " + best[i].userName;
    scoreTexts_[i]->text = std::to_string(best[i].score);
  }
  if (emptyNote_) emptyNote_->gameObject().SetActive(best.empty());
  ShowTexts();
  if (auto* screen = screen_.get()) screen->SetActive(true);
}

// The screen outlives scene changes, so it reads its texts in the language of the moment.
void LocalGamesService::ShowTexts() {
  if (titleText_) titleText_->text = serviceui::Localised("hub.leaderboard", "Leaderboard");
  if (emptyNote_) emptyNote_->text = serviceui::Localised("leaderboard.empty", "No scores yet");
}

void LocalGamesService::CloseLeaderboardUI() {
  if (auto* screen = screen_.get()) screen->SetActive(false);
}

bool LocalGamesService::leaderboardShown() const {
  auto* screen = screen_.get();
  // Asks for the state in the hierarchy, so a screen under an inactive parent counts as not shown.
  return screen && screen->activeInHierarchy();
}

void LocalGamesService::BuildScreens(engine::GameObject& canvas) {
  using serviceui::AddText;
  auto& panel = serviceui::AddScreen(canvas, "LeaderboardScreen", {620, 980});
  screen_ = panel.transform.parent();
  titleText_ = &AddText(panel, "Title", {0, 320}, {440, 80}, 52);
  emptyNote_ = &AddText(panel, "NoScores", {}, {540, 60}, 34);
  ShowTexts();
  for (size_t i = 0; i < LocalLeaderboard::kMaxEntries; ++i) {
    // Rows go down from the top: row 0 is centred at 230, row 1 at 162 and row 3 at 26. Each is 60
    // high at a pitch of 68, which leaves a gap of 8.
    float y = kRowTop - kRowPitch * static_cast<float>(i);
    auto& stripe =
        serviceui::AddImage(panel, "Row(" + std::to_string(i) + ")", {0, y}, {kRowWidth, kRowPitch - 8}, "white");
    stripe.color = {serviceui::kInk.r, serviceui::kInk.g, serviceui::kInk.b, i % 2 ? 0.04f : 0.1f};
    stripe.raycastTarget = false;
    auto& row = stripe.gameObject();
    // Both lists grow together, one pair for each row, because ShowLeaderboardUI uses a single
    // index for the two.
    rankTexts_.push_back(&AddText(row, "Player", {-70, 0}, {340, 60}, 34, engine::TextAlign::Left));
    scoreTexts_.push_back(&AddText(row, "Score", {150, 0}, {170, 60}, 34, engine::TextAlign::Right));
  }
  // The button holds a Ref rather than a bare this, and tests it before closing the screen.
  serviceui::AddCloseButton(panel, "GooglePlayLeaderboard.CloseLeaderboardsUI",
                            [self = engine::Ref<LocalGamesService>(this)] {
                              if (self) self->CloseLeaderboardUI();
                            });
}

void LocalGamesService::Fail(const std::string& what) { engine().log.Write("games service: " + what); }

}  // namespace game
