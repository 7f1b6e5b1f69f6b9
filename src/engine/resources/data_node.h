#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace skyhook {

/// A fault in a data file. The message starts with the file and the line.
class DataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// One value of a parsed YAML file. Asking it for what it is not throws a `DataError`.
class DataNode {
 public:
  static DataNode Parse(const std::string& yaml, std::string fileName);

  /// As `Parse`, less the root map's entry `key`. Where that entry ends a file in block style, as a tree's children
  /// do, it is not parsed at all, and parsing is most of the time that a large tree takes to read.
  static DataNode ParseWithout(const std::string& yaml, std::string fileName, std::string_view key);

  bool IsNull() const { return kind_ == Kind::Null; }
  bool IsScalar() const { return kind_ == Kind::Scalar; }
  bool IsList() const { return kind_ == Kind::List; }
  bool IsMap() const { return kind_ == Kind::Map; }

  const std::string& Text() const;

  /// The items of a list; a node with no value has none.
  const std::vector<DataNode>& Items() const;

  /// The items of a list that must have exactly `count`.
  const std::vector<DataNode>& Items(size_t count) const;

  /// The values of a map in file order, each knowing its `Key`; a node with no value has none.
  const std::vector<DataNode>& Entries() const;
  const std::string& Key() const { return key_; }

  /// A map's value for `key`, or null.
  const DataNode* Find(std::string_view key) const;

  [[noreturn]] void Fail(std::string_view problem) const;

 private:
  friend class DataNodeBuilder;
  enum class Kind { Null, Scalar, List, Map };

  Kind kind_ = Kind::Null;
  std::string key_;
  std::string text_;
  std::vector<DataNode> children_;
  std::shared_ptr<const std::string> fileName_;
  int line_ = 1;
};

}  // namespace skyhook
