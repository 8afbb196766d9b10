/*
 * Follows the chain of symbolic links at the end of a path to the name a write should replace, one
 * lstat and readlink per link.
 */
#include "core/store/WriteTarget.h"

#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace kvistborg {

std::string ResolveWriteTarget(const std::string& path)
{
    // The kernel's own limit on links followed in one lookup.
    constexpr int kMaxLinks = 40;
    std::string current = path;
    // hop counts the links already followed: a chain of 40 links still resolves, and a 41st gives
    // back path.
    for (int hop = 0; hop <= kMaxLinks; ++hop) {
        struct stat st;
        if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return current;
        // The buffer is one byte longer than the length lstat reports, or 256 bytes when that
        // length is 0. A read that fills it means the link changed in between.
        std::vector<char> target(static_cast<size_t>(st.st_size > 0 ? st.st_size : 255) + 1);
        const ssize_t n = ::readlink(current.c_str(), target.data(), target.size());
        if (n < 0 || static_cast<size_t>(n) >= target.size())
            return path;
        const std::string link(target.data(), static_cast<size_t>(n));
        if (link.empty())
            return path;
        if (link[0] == '/') {
            current = link;
        } else {
            const size_t slash = current.rfind('/');
            // A relative target is read from the link's folder: "a/b" pointing to "c" gives "a/c".
            current = slash == std::string::npos ? link : current.substr(0, slash + 1) + link;
        }
    }
    return path;
}

}  // namespace kvistborg
