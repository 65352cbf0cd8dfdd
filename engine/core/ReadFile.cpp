/*
 * Loads a file in one read through a template shared by the byte and text overloads, so both
 * follow the same failure rules.
 */
#include "engine/core/ReadFile.h"

#include <fstream>

namespace engine {

namespace {

template <class Buffer>
bool ReadInto(const std::filesystem::path& path, Buffer& out) {
    out.clear();
    // A folder opens as a stream on some systems and reports a huge size.
    std::error_code error;
    // The error_code overload makes a failed lookup return false instead of throwing.
    if (!std::filesystem::is_regular_file(path, error)) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    if (size < 0) return false;
    in.seekg(0, std::ios::beg);
    out.resize(static_cast<size_t>(size));
    // An empty file skips the read and succeeds; a short read discards the partial data.
    if (size > 0 && !in.read(reinterpret_cast<char*>(out.data()), size)) {
        out.clear();
        return false;
    }
    return true;
}

}  // namespace

bool ReadFile(const std::filesystem::path& path, std::vector<uint8_t>& out) {
    return ReadInto(path, out);
}

bool ReadFile(const std::filesystem::path& path, std::string& out) {
    return ReadInto(path, out);
}

}  // namespace engine
