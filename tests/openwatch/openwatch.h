#pragma once

#include <functional>
#include <string>
#include <vector>

// Watches the process open files, as strace would: while armed, an open of any path but the
// allowed ones is refused (a FIFO or /dev/zero that is opened would block or never end) and
// written down. Linked into a program, it stands in for the C library's open, openat and fopen.
namespace openwatch {

// The allowed paths, and the folders whose files may be opened (with a closing "/").
void arm(std::vector<std::string> allowed, std::vector<std::string> allowedFolders = {});
// Ends the watch and gives the paths refused, in order.
std::vector<std::string> disarm();
// Runs the action once, right before the next open of the path: a file swapped at that moment
// is swapped between whatever looked at the file and the open.
void beforeOpening(std::string path, std::function<void()> action);

} // namespace openwatch
