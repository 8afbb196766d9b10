// Where a write to a path the user named really goes. A symbolic link is
// written through, as editors do: its target is replaced (by a temporary
// file in the target's folder renamed over it) and the link stays a link.
#pragma once

#include <string>

namespace kvistborg {

// `path` with every symbolic link at its end followed, each relative link
// read from the folder of the link. The result need not exist yet (a link
// to a file still to be made). A chain of links that does not end (a loop,
// or more than 40 links) gives `path` itself: the write then replaces the
// link rather than going round in circles.
std::string ResolveWriteTarget(const std::string& path);

}  // namespace kvistborg
