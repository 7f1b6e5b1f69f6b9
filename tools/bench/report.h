#pragma once

namespace skyhook {

/// Runs the bare window and every scenario, each in a process of its own, and prints a table or lines of JSON.
void ReportSpeed(bool asJson);

}  // namespace skyhook
