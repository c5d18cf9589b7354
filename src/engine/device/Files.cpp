/*
 * Whole files are read into a string or replaced through a draft beside them. `Descriptor` turns
 * failed system calls into exceptions, which lets the writer drop its draft in one place.
 */
#include "engine/device/Files.h"

#include <cerrno>
#include <fstream>
#include <sstream>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

/// An open file whose every failure throws.
class Descriptor {
public:
    // `path` must stay declared before `number`, since opening reads the member. If the check
    // throws, the destructor does not run, so no invalid number is closed. O_CLOEXEC keeps the
    // file from programs that the game starts.
    Descriptor(fs::path file, int flags)
        : path(std::move(file)), number(open(path.c_str(), flags | O_CLOEXEC, 0644)) {
        Check(number);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { close(number); }

    void Write(std::string_view content) const {
        while (!content.empty()) {
            // One call may take just part of the content; the loop sends the rest, and repeats a
            // call that a signal interrupted.
            const ssize_t written = write(number, content.data(), content.size());
            if (written < 0 && errno == EINTR) continue;
            Check(written);
            content.remove_prefix(static_cast<std::size_t>(written));
        }
    }

    void Flush() const { Check(fsync(number)); }

private:
    void Check(ssize_t result) const {
        if (result < 0) throw std::system_error(errno, std::generic_category(), path.string());
    }

    fs::path path;
    int number;
};

}  // namespace

std::optional<std::string> ReadFile(const fs::path& path) {
    std::error_code ignored;
    if (!fs::is_regular_file(path, ignored)) return std::nullopt;
    const std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream content;
    content << file.rdbuf();
    return std::move(content).str();
}

void WriteFileAtomically(const fs::path& path, std::string_view content) {
    // A bare "a.json" has no parent path until it is made absolute.
    const fs::path folder = fs::absolute(path).parent_path();
    const fs::path draft = fs::path(path) += ".new";
    fs::create_directories(folder);
    try {
        const Descriptor file(draft, O_WRONLY | O_CREAT | O_TRUNC);
        file.Write(content);
        // The content must reach the disk before the rename, or a crash could leave the final name
        // on an incomplete file.
        file.Flush();
        fs::rename(draft, path);
    } catch (const std::system_error&) {
        std::error_code ignored;
        fs::remove(draft, ignored);
        throw;
    }
    // Flushing the folder makes the rename itself last. A failure here throws with the new content
    // already in place.
    Descriptor(folder, O_RDONLY | O_DIRECTORY).Flush();
}

}  // namespace engine
