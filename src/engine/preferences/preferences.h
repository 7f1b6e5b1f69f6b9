#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// All that the game remembers between runs. Reading and writing cost next to nothing, and there is nothing to call
/// to save: the file is written at the end of a frame in which a value really changed, and at quit.
/// A key that is absent or holds another type reads as the fallback.
namespace skyhook::Preferences {

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = "");

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

enum class Type { Absent, Int, Float, String };
Type TypeOf(std::string_view key);
inline bool HasKey(std::string_view key) { return TypeOf(key) != Type::Absent; }

void DeleteKey(std::string_view key);
void DeleteAll();

// For the engine.

/// Throws when another copy of the game is using the profile.
void Open(const std::filesystem::path& profile);
void SaveIfChanged();
void Close();

}  // namespace skyhook::Preferences
