/*
 * Deals remarks like cards from a shuffled pack. The array itself is the pack, shuffled in place,
 * and rover marks the last one dealt; both live as long as the program, so the deal goes on from
 * one crash to the next.
 */
#include "rescue/failure/witticism_factory.h"

#include <array>
#include <string_view>

#include "engine/base/format.h"
#include "engine/base/random.h"

namespace skyhook::WitticismFactory {
namespace {

auto witticisms = std::to_array<std::string_view>({
    "Nothing is going to change.",
    "Fenn got mauled by a bear.",
    "Don't complain!",
    "If you're going to complain,\nplease pack first.",
    "What's going on in here?",
    "What are you working on?",
    "Not normal problem.",
    "I'm going to opt out.",
    "We fixed the glitch.",
    "You're gonna start seeing a lot\nmore of me around the office.",
    "Looks like we're getting all\nof our ducks lined up.",
    "The duck hunt has begun.",
    "Uncle Nubo is the first duck.",
    "Don't read it, just sign it.",
    "The project is going well.",
    "You're a troublemaker.",
    "Hit 'em in the Zell-hole.",
    "A lot of things slip through his\ncrack. Here's a big example.",
    "The art looks super-good...\nwe're going to outsource it.",
    "Think of this as a\nlearning experience.",
    "This product WILL ship on time.",
    "This art looks super-outsourced.",
    "Is this final artwork?",
    "It's all done... can you just run\nit past Zell one more time?",
    "We're going for a really unique look.",
    "Looks great!! Now let's move the\nOptions button to the left side.",
    "Result: Ship Exploded. Expected result:\nShip should not explode.",
    "I think it just wouldn't.",
    "The power of pay-way compels you.",
    "Everybody? Well, not everybody...",
    "You can use my desk... I'm never here anyway.",
    "Orvo isn't in the office today.",
    "What is that, the Firmament?",
});

/// The place of the remark that was dealt last.
size_t rover = 0;

}  // namespace

std::string NowYouFunnyToo() {
  // Rover is 0 at the very start and again after a full round. With 33 remarks a round deals
  // places 1 to 32 and then 0, and the next call shuffles. The last remark of one round may
  // therefore open the next.
  if (rover == 0) ShuffleWitticisms();
  rover = (rover + 1) % witticisms.size();
  return Format("\"{0}\"", witticisms[rover]);
}

void ShuffleWitticisms() {
  // Swapping only moves entries about, so each remark stays in the pack exactly once. A shuffle in
  // the middle of a round could bring back a remark already dealt.
  for (std::string_view& witticism : witticisms) std::swap(witticism, witticisms[Random::Int(0, witticisms.size())]);
}

}  // namespace skyhook::WitticismFactory
