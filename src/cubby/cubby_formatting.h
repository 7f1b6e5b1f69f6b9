#pragma once

#include <string>
#include <string_view>

/// How a cell writes a float or a double: "0x" and its IEEE 754 bits, which come back exactly. Reading also takes
/// decimal text such as "1.5" or "1.5f". The empty text reads as 0; so does anything else, with a warning.
namespace skyhook::CubbyFormatting {

std::string FloatToHexString(float value);
float FloatFromHexString(std::string_view text);

std::string DoubleToHexString(double value);
double DoubleFromHexString(std::string_view text);

}  // namespace skyhook::CubbyFormatting
