/*
 * Converts between JSON text and JsonValue by way of nlohmann's ordered_json, whose objects keep
 * their members in order. Parse lets the library build its tree and copies that with FromNode;
 * ToText visits the value with ToNode to build a tree, which the library prints. Library errors
 * leave both as JsonParseException, so callers have one type to catch.
 */
#include "framework/json/json_value.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace skyhook {
namespace {

using Node = nlohmann::ordered_json;

constexpr int kIndent = 4;
// dump takes a negative indent to mean compact text without line breaks.
constexpr int kOneLine = -1;

/// Far beyond any record, and far short of what would overflow the stack.
constexpr int kDeepestNesting = 64;

JsonValue FromNode(const Node& node) {
  if (node.is_object()) {
    JsonValue::Dictionary members;
    for (const auto& member : node.items()) members.emplace_back(member.key(), FromNode(member.value()));
    return {std::move(members)};
  }
  if (node.is_array()) {
    JsonValue::List items;
    for (const Node& item : node) items.push_back(FromNode(item));
    return {std::move(items)};
  }
  if (node.is_string()) return {node.get<std::string>()};
  if (node.is_boolean()) return {node.get<bool>()};
  // An unsigned number above 9223372036854775807 becomes a double and may lose digits, as int64_t
  // would wrap it to a negative one.
  const bool outgrowsInteger = node.is_number_unsigned() && !std::in_range<int64_t>(node.get<uint64_t>());
  if (node.is_number_float() || outgrowsInteger) return {node.get<double>()};
  if (node.is_number()) return {node.get<int64_t>()};
  // Null ends here: an empty JsonValue holds the variant's first alternative, nullptr.
  return {};
}

struct ToNode {
  Node operator()(const auto& plain) const { return Node(plain); }

  Node operator()(double number) const {
    // The library would print NaN or infinity as null, which would read back as another kind of
    // value.
    if (!std::isfinite(number)) throw JsonParseException("JSON cannot hold a number that is not finite");
    return Node(number);
  }

  Node operator()(const JsonValue::List& items) const {
    Node node = Node::array();
    for (const JsonValue& item : items) node.push_back(std::visit(*this, item.content));
    return node;
  }

  Node operator()(const JsonValue::Dictionary& members) const {
    Node node = Node::object();
    // A repeated name keeps its first place and takes its last value.
    for (const auto& [name, value] : members) node[name] = std::visit(*this, value.content);
    return node;
  }
};

bool RefuseDeepNesting(int depth, Node::parse_event_t /*event*/, Node& /*parsed*/) {
  // Throwing ends the parse, whereas returning false would just drop the value and go on. The
  // limit also bounds FromNode, which recurses once for each level.
  if (depth > kDeepestNesting) throw JsonParseException("the text is nested too deeply");
  return true;
}

}  // namespace

JsonValue JsonValue::Parse(std::string_view text) {
  try {
    return FromNode(Node::parse(text, RefuseDeepNesting));
  } catch (const Node::exception& failure) {
    throw JsonParseException(failure.what());
  }
}

std::string JsonValue::ToText(bool indented) const {
  try {
    return std::visit(ToNode(), content).dump(indented ? kIndent : kOneLine);
  } catch (const Node::exception& failure) {
    // dump throws, for one, on a string that is not valid UTF-8.
    throw JsonParseException(failure.what());
  }
}

}  // namespace skyhook
