// The two lines at the foot of a file dialog: the directory and wildcard
// being listed, and the name, size and time of the file list's focused
// entry.
#pragma once

#include "file_list.h"
#include "view.h"

class TFileInfoPane : public TView {
public:
    TFileInfoPane(const TRect& bounds, const TFileList& list);

    void draw(Canvas& canvas) override;

private:
    const TFileList& list_;
};

// "Mar  5, 2024  14:03" in local time.
std::string FormatFileTime(int64_t seconds);
