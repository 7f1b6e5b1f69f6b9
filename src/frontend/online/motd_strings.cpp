/*
 * Fetches text files of short messages and shows them one at a time, each fading in and out. On
 * start the component asks for a general file, one for the product and, on a phone, one for its
 * platform. Each reply goes through `Receive`, which adds the usable lines to the list or falls
 * back to other text. The list and the set of finished files are static, so they outlive the
 * component and a later menu adds to them. `DrawManual` picks a message from the caller's clock
 * alone.
 */
#include "frontend/online/motd_strings.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/screen.h"
#include "framework/gui/our_styles.h"
#include "framework/product/configure.h"
#include "frontend/online/online_settings.h"

namespace skyhook {
namespace {

constexpr float kShownSeconds = 5;
constexpr float kFadeSeconds = 0.4f;
constexpr float kOutlinePerScreenWidth = 0.002f;

constexpr int kFewestCharacters = 4;

/// A longer line is no message: it could not be read in its strip, and would be slow to fit into it.
constexpr int kMostCharacters = 500;

bool IsMessage(std::string_view line) {
  // Counts UTF-8 characters, not bytes: a continuation byte has the form 10xxxxxx and is skipped,
  // so a two-byte "é" counts once.
  const auto characters = std::ranges::count_if(line, [](char byte) { return (byte & 0xC0) != 0x80; });
  // A valid character takes at most four bytes, so 500 of them fit into 2000. The byte limit also
  // stops malformed text, whose stray continuation bytes the count leaves out.
  const bool fits = characters <= kMostCharacters && line.size() <= 4 * kMostCharacters;
  return characters >= kFewestCharacters && fits && !line.starts_with(';');
}

/// A developer wants to see which file failed, where a player wants something to read.
bool ShowsErrors() {
  const Platform platform = Application::RunningPlatform();
  return Application::IsEditor() && (platform == Platform::Windows || platform == Platform::macOS);
}

const char* s_GameSKUFile() { return configure::TV() ? "skyhooktv.txt" : "skyhook.txt"; }

std::string AddressOf(const std::string& file) { return OnlineSettings::Current().messages + file; }

float Brightness(float time) {
  // At time 5.2 the message has been up for 0.2 seconds, which gives 0.2 / 0.4 = 0.5; at 4.9 there
  // is 0.1 left, which gives 0.25. In between the 1 wins.
  const float shownFor = std::fmod(time, kShownSeconds);
  return std::min({shownFor / kFadeSeconds, (kShownSeconds - shownFor) / kFadeSeconds, 1.0f});
}

}  // namespace

MOTDStrings& MOTDStrings::Create() { return SceneObject::Create("MOTDStrings.Create();").AddComponent<MOTDStrings>(); }

void MOTDStrings::OnStart() {
  FetchOnce("motd.txt");
  FetchOnce(s_GameSKUFile());
  if (Application::RunningPlatform() == Platform::iOS) FetchOnce("ios.txt");
  if (Application::RunningPlatform() == Platform::Android) FetchOnce("android.txt");
}

void MOTDStrings::FetchOnce(const std::string& file) {
  if (filesDealtWith_.contains(file)) return;
  // The callback runs in a later frame, so it holds its own copy of the name.
  Fetch(AddressOf(file), [file](const HttpReply& reply) { Receive(file, reply); });
}

void MOTDStrings::Receive(const std::string& file, const HttpReply& reply) {
  // Such a page is a host's or a hotel's apology. The next menu asks again.
  if (Contains(reply.text, "<html>")) return Log::Info("Got HTML for MOTD, not using.");

  if (reply.Succeeded()) {
    AddMessages(reply.text);
  } else if (ShowsErrors()) {
    motd_.push_back("error from " + AddressOf(file));
  } else if (motd_.empty()) {
    // Only an empty list gets the offline text, so once it has supplied a message, further
    // failures do not add it again.
    if (const Asset<TextAsset> offline = Resources::Load<TextAsset>("Text/MOTDOffline")) AddMessages(offline->text);
  }
  // A failure is final for this run as well; only the early return above leaves the name out.
  filesDealtWith_.insert(file);
}

void MOTDStrings::AddMessages(std::string_view text) {
  for (const std::string& line : Split(text, '\n')) {
    // A line break ends a message in the file, so "|" stands for one inside it.
    if (IsMessage(line)) motd_.push_back(ReplaceAll(line, "|", "\n"));
  }
}

void MOTDStrings::DrawManual(float time, const Rect& r) {
  if (motd_.empty()) return;
  // With three messages, time 12 gives 12 / 5 = 2, the third, and time 15 starts over at the
  // first. The check for an empty list must come first, as this divides by the size.
  const size_t which = static_cast<size_t>(time / kShownSeconds) % motd_.size();
  const GuiStyle& style = OurStyles::CENTERWRAP(12);
  const float e = Screen::Size().x * kOutlinePerScreenWidth;

  Gui::SetTint(kBlack);
  const GuiStyle outline = style.WithoutShadow();
  // Four black copies at the corners of a square of side 2e, with the text at its centre (e, e),
  // make an outline e wide.
  for (const Vec2 shift : {Vec2(0, 0), Vec2(2 * e, 0), Vec2(0, 2 * e), Vec2(2 * e, 2 * e)}) {
    Gui::Label(r.Moved(shift.x, shift.y), motd_[which], outline);
  }
  Gui::SetTint(Lerp(kBlack, kWhite, Brightness(time)));
  Gui::Label(r.Moved(e, e), motd_[which], style);

  // Nothing here clears the flag, so whoever reacts to it must. As `lastWhich_` starts at 0,
  // drawing the first message does not set it.
  if (std::exchange(lastWhich_, which) != which) messageChanged = true;
}

}  // namespace skyhook
