// Ending at once, without a question: what the user has not saved is kept
// in emergency files, and the user is told where.
#include <cstdio>
#include <cstring>

#include "emergency_copies.h"
#include "rhyme_app.h"

void TRhymeApp::forcedEnd() {
    if (!deskTop) return;
    for (const EmergencyCopy& copy : WriteEmergencyCopies(*deskTop, "zurerur")) {
        const std::string what = copy.fileName.empty() ? "the untitled text" : copy.fileName;
        if (copy.written.empty())
            std::fprintf(stderr, "Zurerur: unsaved changes to %s could not be kept: %s\n", what.c_str(),
                         std::strerror(copy.error));
        else
            std::fprintf(stderr, "Zurerur: unsaved changes to %s written to %s\n", what.c_str(), copy.written.c_str());
    }
}
