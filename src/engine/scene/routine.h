#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace skyhook {

/// What a routine waits for. Every wait ends in a later frame than it began, even one of zero seconds.
struct Wait {
  enum class Timeline { Game, Unscaled };

  Timeline timeline = Timeline::Game;
  double until = 0;
  int64_t beganInFrame = -1;

  bool IsOver() const;
};

Wait NextFrame();
Wait Seconds(float seconds);
Wait UnscaledSeconds(float seconds);

/// A coroutine that a component runs over several frames; see `Component::Run`.
///
/// g++ 12 miscompiles temporaries inside `co_await`, so waits take plain numbers, a condition is written
/// `while (!done) co_await NextFrame();`, and an inner routine has to be named: `auto wave = Wave(); co_await wave;`.
/// Pass a routine's arguments by value, and never make a capturing lambda one.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct promise_type {
    Wait wait;
    Routine* inner = nullptr;  ///< the routine that this one is waiting for, if any
    std::exception_ptr failure;

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    std::suspend_always await_transform(Wait next) {
      wait = next;
      return {};
    }

    struct InnerAwaiter {
      Routine* routine;
      bool await_ready() const { return false; }
      void await_suspend(Frame outer) const { outer.promise().inner = routine; }
      void await_resume() const { routine->RethrowFailure(); }
    };
    InnerAwaiter await_transform(Routine& routine) { return {&routine}; }
  };

  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine();

  bool IsDone() const { return frame_.done(); }

  /// Runs on for as long as no wait stands in the way and `cancelled` stays false.
  void Advance(const bool& cancelled);

  /// Throws what ended the routine, if an exception did.
  void RethrowFailure() const;

 private:
  explicit Routine(Frame frame) : frame_(frame) {}

  Frame frame_;
};

}  // namespace skyhook
