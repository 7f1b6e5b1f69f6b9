#include "engine/resources/data_node.h"

#include <fmt/core.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <map>
#include <optional>
#include <sstream>

namespace skyhook {
namespace {

/// A line of a file in block style that starts with anything else begins an entry of the root map.
bool ContinuesAnEntry(char first) {
  return first == ' ' || first == '\t' || first == '-' || first == '#' || first == '\r';
}

/// Whether the root map's entry `key` comes last in a file in block style.
bool EndsWithEntry(std::string_view yaml, std::string_view key) {
  const std::string start = fmt::format("{}:", key);
  const size_t entry = yaml.starts_with(start) ? 0 : yaml.find("\n" + start);
  if (entry == std::string_view::npos) return false;
  for (size_t line = 0; line < entry; line = yaml.find('\n', line) + 1) {
    // A root in flow style may spread its entries over lines that start anywhere.
    if (yaml[line] == '{' || yaml[line] == '[') return false;
  }
  for (size_t end = yaml.find('\n', entry + 1); end != std::string_view::npos; end = yaml.find('\n', end + 1)) {
    if (end + 1 < yaml.size() && yaml[end + 1] != '\n' && !ContinuesAnEntry(yaml[end + 1])) return false;
  }
  return true;
}

}  // namespace

/// Builds `DataNode`s straight from the parser's events. Going through yaml-cpp's own tree first took half as long
/// again, and the game reads hundreds of files before its first picture.
class DataNodeBuilder : public YAML::EventHandler {
 public:
  explicit DataNodeBuilder(std::string fileName) : fileName_(std::make_shared<std::string>(std::move(fileName))) {}

  /// The parser goes no further than this name of the root map's.
  void StopAtRootEntry(std::string_view key) { lastRootKey_ = key; }

  /// The first document; an empty file gives a node with no value.
  DataNode Parse(const std::string& yaml) {
    std::istringstream stream(yaml);
    try {
      YAML::Parser parser(stream);
      parser.HandleNextDocument(*this);
    } catch (const YAML::Exception& failure) {
      NodeAt(failure.mark).Fail(failure.msg);
    } catch (const ReachedLastRootEntry&) {
      root_ = std::move(open_.front().node);
    }
    return root_ ? std::move(*root_) : NodeAt(YAML::Mark::null_mark());
  }

 private:
  /// Deeper than any data of the game; it keeps a broken file from taking the whole stack.
  static constexpr int kDeepestNesting = 100;

  struct ReachedLastRootEntry {};

  /// A list or map whose end has not come yet.
  struct Open {
    DataNode node;
    YAML::anchor_t anchor;
    /// In a map, the name whose value comes next, and where it stands.
    std::optional<std::string> key;
    YAML::Mark keyMark;
  };

  DataNode NodeAt(const YAML::Mark& mark) const {
    DataNode node;
    node.fileName_ = fileName_;
    node.line_ = std::max(mark.line, 0) + 1;
    return node;
  }

  void OnDocumentStart(const YAML::Mark&) override {}
  void OnDocumentEnd() override {}

  void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override {
    NotAName(mark);
    Add(NodeAt(mark), anchor);
  }

  void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor, const std::string& value) override {
    if (AwaitsName()) {
      if (open_.size() == 1 && !lastRootKey_.empty() && value == lastRootKey_) throw ReachedLastRootEntry();
      open_.back().key = value;
      open_.back().keyMark = mark;
      return;
    }
    DataNode node = NodeAt(mark);
    node.kind_ = DataNode::Kind::Scalar;
    node.text_ = value;
    Add(std::move(node), anchor);
  }

  /// An anchor is known once its node has ended, so no alias can make a node contain itself.
  void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
    NotAName(mark);
    const auto found = anchors_.find(anchor);
    if (found == anchors_.end()) NodeAt(mark).Fail("an alias names no node that ends before it");
    DataNode copy = found->second;
    copy.line_ = NodeAt(mark).line_;
    Add(std::move(copy), YAML::NullAnchor);
  }

  void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                       YAML::EmitterStyle::value) override {
    Begin(mark, anchor, DataNode::Kind::List);
  }
  void OnSequenceEnd() override { End(); }

  void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                  YAML::EmitterStyle::value) override {
    Begin(mark, anchor, DataNode::Kind::Map);
  }
  void OnMapEnd() override { End(); }

  bool AwaitsName() const { return !open_.empty() && open_.back().node.IsMap() && !open_.back().key.has_value(); }

  void NotAName(const YAML::Mark& mark) const {
    if (AwaitsName()) NodeAt(mark).Fail("a name must be a single value");
  }

  void Begin(const YAML::Mark& mark, YAML::anchor_t anchor, DataNode::Kind kind) {
    NotAName(mark);
    DataNode node = NodeAt(mark);
    if (std::ssize(open_) >= kDeepestNesting) node.Fail("nested too deeply");
    node.kind_ = kind;
    open_.push_back({std::move(node), anchor, std::nullopt, {}});
  }

  void End() {
    Open ended = std::move(open_.back());
    open_.pop_back();
    Add(std::move(ended.node), ended.anchor);
  }

  /// Puts a finished node into the list or map that is open, or makes it the document.
  void Add(DataNode node, YAML::anchor_t anchor) {
    if (anchor != YAML::NullAnchor) anchors_[anchor] = node;
    if (open_.empty()) {
      root_ = std::move(node);
      return;
    }
    Open& parent = open_.back();
    if (parent.node.IsList()) {
      parent.node.children_.push_back(std::move(node));
      return;
    }
    // An entry is told by the line of its name.
    node.key_ = std::move(*parent.key);
    node.line_ = NodeAt(parent.keyMark).line_;
    parent.key.reset();
    if (parent.node.Find(node.key_)) node.Fail(fmt::format("\"{}\" is given twice", node.key_));
    parent.node.children_.push_back(std::move(node));
  }

  std::shared_ptr<const std::string> fileName_;
  std::string lastRootKey_;
  std::vector<Open> open_;
  std::map<YAML::anchor_t, DataNode> anchors_;
  std::optional<DataNode> root_;
};

DataNode DataNode::Parse(const std::string& yaml, std::string fileName) {
  return DataNodeBuilder(std::move(fileName)).Parse(yaml);
}

DataNode DataNode::ParseWithout(const std::string& yaml, std::string fileName, std::string_view key) {
  DataNodeBuilder builder(std::move(fileName));
  if (EndsWithEntry(yaml, key)) builder.StopAtRootEntry(key);
  DataNode root = builder.Parse(yaml);
  if (root.IsMap()) std::erase_if(root.children_, [key](const DataNode& entry) { return entry.key_ == key; });
  return root;
}

const std::string& DataNode::Text() const {
  if (IsNull()) Fail("expected a value (a text that starts with # needs quotes)");
  if (!IsScalar()) Fail("expected a single value");
  return text_;
}

const std::vector<DataNode>& DataNode::Items() const {
  if (!IsList() && !IsNull()) Fail("expected a list");
  return children_;
}

const std::vector<DataNode>& DataNode::Items(size_t count) const {
  if (!IsList() || children_.size() != count) Fail(fmt::format("expected a list of {}", count));
  return children_;
}

const std::vector<DataNode>& DataNode::Entries() const {
  if (!IsMap() && !IsNull()) Fail("expected names with values");
  return children_;
}

const DataNode* DataNode::Find(std::string_view key) const {
  const auto found = std::ranges::find(Entries(), key, &DataNode::key_);
  return found == children_.end() ? nullptr : &*found;
}

void DataNode::Fail(std::string_view problem) const {
  throw DataError(fmt::format("{}:{}: {}", fileName_ ? *fileName_ : "", line_, problem));
}

}  // namespace skyhook
