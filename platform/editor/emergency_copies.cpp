#include "emergency_copies.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "edit_window.h"
#include "file_system.h"
#include "text_file.h"

namespace {

namespace fs = std::filesystem;

// How many numbered names are tried beside one file.
constexpr int kMaxNumber = 999;

// Writes editor's text, as a save would, under the first free name of
// base.save, base.save.1, ...; the name written, or empty with error set.
std::string WriteUnderFreeName(const fs::path& base, const TFileEditor& editor, int& error) {
    for (int number = 0; number <= kMaxNumber; ++number) {
        std::string name = base.string() + ".save";
        if (number > 0) name += "." + std::to_string(number);
        if (WriteNewTextFile(name, editor.buffer(), editor.endingLineBreak(), 0600)) return name;
        error = errno;
        if (error != EEXIST) return {};
    }
    return {};
}

}  // namespace

std::vector<EmergencyCopy> WriteEmergencyCopies(const TGroup& group, const std::string& untitledName) {
    std::vector<EmergencyCopy> copies;
    // Empty when not known: the system then takes an untitled text's name
    // in the directory the process is in.
    const fs::path here = host::CurrentDirectory();
    const char* home = std::getenv("HOME");
    for (TView* view : group.subviews()) {
        const auto* window = dynamic_cast<const TEditWindow*>(view);
        if (!window || !window->editor) continue;
        const TFileEditor& editor = *window->editor;
        if (!editor.modified || !editor.tracksModified()) continue;
        EmergencyCopy copy;
        copy.fileName = editor.fileName;
        const fs::path base = editor.fileName.empty() ? here / untitledName : fs::path(editor.fileName);
        copy.written = WriteUnderFreeName(base, editor, copy.error);
        if (copy.written.empty() && home && *home)
            copy.written = WriteUnderFreeName(fs::path(home) / base.filename(), editor, copy.error);
        copies.push_back(std::move(copy));
    }
    return copies;
}
