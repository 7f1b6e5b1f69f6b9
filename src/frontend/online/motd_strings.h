#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/base/rect.h"
#include "frontend/online/online_client.h"

namespace skyhook {

/// The message of the day. A menu adds it to its own object, where it fetches the files that this run has not had yet,
/// and calls `DrawManual` from its `OnGui`. All menus share the one list of messages.
class MOTDStrings : public OnlineClient {
 public:
  static MOTDStrings& Create();

  /// The messages in the order received.
  static const std::vector<std::string>& motd() { return motd_; }
  static bool ReadyForDisplay() { return !motd_.empty(); }

  /// Draws the message whose turn it is after `time` seconds, and leaves the tint at its brightness.
  void DrawManual(float time, const Rect& r);

  /// Set once another message has been drawn than the one before.
  bool messageChanged = false;

 private:
  void OnStart() override;

  void FetchOnce(const std::string& file);
  static void Receive(const std::string& file, const HttpReply& reply);
  static void AddMessages(std::string_view text);

  static inline std::vector<std::string> motd_;
  static inline std::set<std::string> filesDealtWith_;

  size_t lastWhich_ = 0;
};

}  // namespace skyhook
