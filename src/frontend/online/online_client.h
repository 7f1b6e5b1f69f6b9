#pragma once

#include <functional>
#include <string>

#include "engine/base/strings.h"
#include "engine/platform/http.h"
#include "engine/scene/component.h"
#include "engine/scene/scenes.h"

namespace skyhook {

/// The base of the components that talk to the online services.
class OnlineClient : public Component {
 protected:
  /// The one `Client` that outlives scene loads, so that its requests do too. It is made when there is none.
  template <class Client>
  static Client& Live() {
    static Ref<Client> live;
    if (!live) {
      live = SceneObject::Create(TypeName(typeid(Client))).AddComponent<Client>();
      Scenes::KeepAcrossLoads(live->Object());
    }
    return *live;
  }

  /// Posts `text` with the facts that identify this install, and calls `done` whatever the outcome. In the editor it
  /// does neither.
  void PostReport(std::string url, std::string gameId, std::string text, std::function<void()> done = {});

  /// Calls `done` with the reply, unless this component is gone by then. An oversized one counts as a failure.
  void Fetch(const std::string& url, std::function<void(const HttpReply&)> done);

 private:
  static Routine Await(Http::Reply reply, std::function<void(const HttpReply&)> done);
};

}  // namespace skyhook
