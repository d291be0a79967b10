/*
 * Drives editor windows with simulated keys and commands, then compares the bytes on disk, the
 * dialog codes raised and the editor's own state with what is expected. A typical test makes a
 * ScratchDir, opens an EditorScreen on a path inside it, types through term, calls run() so that
 * the keys reach the editor, and then saves. Dialogs are answered by a scripted callback, and
 * their codes pile up in dialogs.codes until a test clears them, so the order of checks on that
 * list matters. Several tests also change state shared by the whole process, such as the umask,
 * the working directory, HOME or the clipboard pointer, and limit how long the change lasts.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>

#include "editor_fixture.h"
#include "emergency_copies.h"
#include "file_bytes.h"
#include "file_size_limit.h"
#include "file_system.h"
#include "permissions_bind.h"
#include "saved_cwd.h"
#include "saved_env.h"
#include "scratch_dir.h"
#include "text_file.h"

namespace fs = std::filesystem;

namespace {

// The stream is a temporary, so it is flushed and closed when the statement ends and the bytes can
// be read back at once. Binary mode leaves "\r\n" as given, and an existing file is truncated
// first.
void WriteFile(const std::string& path, std::string_view content) { std::ofstream(path, std::ios::binary) << content; }

// Lists the directory's direct entries by their last path component, links under their own names.
// Returning a set makes comparisons independent of directory order, and an unexpected leftover
// file shows up as an extra element.
std::set<std::string> Names(const fs::path& dir) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename().string());
    return names;
}

// Uses lstat, so a symbolic link would give its own mode and not that of its target.
mode_t ModeOf(const std::string& path) {
    // Zeroed so that a failed lstat yields mode 0, which none of the expected modes equals.
    struct stat st {};
    ::lstat(path.c_str(), &st);
    // Drops the file type bits but keeps setuid, setgid and sticky: 0100640 for a regular file
    // becomes 0640.
    return st.st_mode & 07777;
}

// Opens name, types at the start of its text, and saves.
bool TypeAndSave(const std::string& name, std::string_view typed) {
    // The screen lives only for this call, so the window and its program are gone before the
    // caller looks at the files.
    EditorScreen s(name);
    s.term.type(typed);
    s.run();
    // A save that succeeds after a dialog still counts as a failure here, as does a dialog raised
    // while the file was loading.
    return s.ed.save() && s.dialogs.codes.empty();
}

// A directory that refuses new entries, with one writable file in it.
bool MakeReadOnly(const fs::path& dir) {
    // Leaves the owner read and search permission, mode 0500. Search is needed to reach files
    // already inside; whether those can be written depends on their own modes, which stay as they
    // were.
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
    const std::string probe = (dir / "probe").string();
    // The mode bits alone do not prove a refusal, since the file system or the process's
    // privileges may override them, so a file is really created to find out.
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT, 0644);
    if (fd < 0) return true;
    ::close(fd);
    ::unlink(probe.c_str());
    // The probe has been removed again, but the directory keeps its reduced mode. Callers that
    // need the refusal skip their test on false.
    return false;
}

// Notes each cmUpdateTitle that reaches the window.
class TitleWatcher : public TEditWindow {
public:
    using TEditWindow::TEditWindow;
    // Counts before passing the event on, so nothing the base class does to the event can change
    // the count, and the window still reacts to it as usual.
    void handleEvent(TEvent& event) override {
        if (event.what == evBroadcast && event.message.command == cmUpdateTitle) ++titleUpdates;
        TEditWindow::handleEvent(event);
    }
    int titleUpdates = 0;
};

}  // namespace

TEST(FileEditor, LoadsAFileOrStartsEmptyUnderANewName) {
    ScratchDir dir;
    WriteFile(dir / "poem.rhy", "one\ntwo\n");
    EditorScreen existing(dir / "poem.rhy");
    EXPECT_EQ(existing.ed.text(), "one\ntwo\n");
    EXPECT_FALSE(existing.ed.modified);
    EXPECT_EQ(existing.ed.cursorPos(), 0u);
    EXPECT_TRUE(existing.window->valid(cmValid));

    // Held in an optional so that the former working directory can come back before the scope
    // ends. The checks after reset() then prove that the relative name was resolved when the
    // window was built.
    std::optional<SavedCwd> inDir(std::in_place, dir.path());
    // No folder "sub" is ever created, so the name has to be shortened as text: dir/sub/../new.rhy
    // becomes dir/new.rhy.
    EditorScreen fresh("sub/../new.rhy");
    inDir.reset();
    EXPECT_TRUE(fresh.window->valid(cmValid));
    EXPECT_EQ(fresh.ed.text(), "");
    EXPECT_TRUE(fresh.dialogs.codes.empty()) << "a name that does not exist yet asks nothing";
    EXPECT_EQ(fresh.ed.fileName, dir / "new.rhy") << "names become full paths";
    EXPECT_EQ(fresh.window->getTitle(80), dir / "new.rhy");
}

TEST(FileEditor, LoadFailures) {
    ScratchDir dir;
    // The two files sit on either side of the limit: kMaxTextSize is 65520 bytes, which must load,
    // and one byte more must not.
    WriteFile(dir / "limit.rhy", std::string(kMaxTextSize, 'x'));
    WriteFile(dir / "over.rhy", std::string(kMaxTextSize + 1, 'x'));
    fs::create_directory(dir.path() / "folder.rhy");
    EditorScreen s;
    std::string readErrorName;
    s.dialogs.answer = [&](int16_t code, void* info) {
        // Only the read error's info is cast to a string here; other codes are answered without
        // looking at what info points to.
        if (code == edReadError) readErrorName = *static_cast<std::string*>(info);
        return Command{cmOK};
    };
    // Builds a window and hands it to validView without inserting it in the desktop; a null result
    // means that the window was turned down.
    auto open = [&](const std::string& name) {
        auto w = std::make_unique<TEditWindow>(TRect(0, 0, 30, 8), name, 2);
        return TProgram::application->validView(std::move(w)) != nullptr;
    };
    EXPECT_TRUE(open(dir / "limit.rhy"));
    // Checked before the failing cases because the code list grows from one open() to the next.
    EXPECT_TRUE(s.dialogs.codes.empty());
    EXPECT_FALSE(open(dir / "over.rhy")) << "65521 bytes are not loaded and no window opens";
    EXPECT_EQ(s.dialogs.codes, std::vector<int16_t>{edOutOfMemory});
    EXPECT_FALSE(open(dir / "folder.rhy"));
    EXPECT_EQ(s.dialogs.codes.back(), edReadError);
    EXPECT_EQ(readErrorName, dir / "folder.rhy");
}

TEST(FileEditor, SavingKeepsTheFormerFileAsBak) {
    ScratchDir dir;
    const std::string name = dir / "poem.rhy";
    WriteFile(name, "old\r\n");
    ::chmod(name.c_str(), 0600);
    EditorScreen s(name);
    // A freshly loaded text has its cursor at 0, so the typed words go in front of "old".
    s.term.type("new ");
    s.run();
    EXPECT_TRUE(s.ed.save());
    EXPECT_EQ(ReadFileBytes(name), "new old\r\n");
    EXPECT_EQ(ReadFileBytes(dir / "poem.BAK"), "old\r\n");
    EXPECT_EQ(fs::status(name).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write)
        << "the saved file keeps the former one's permissions";
    EXPECT_FALSE(s.ed.modified);

    // The cursor still stands behind "new ", so this lands in the middle and gives "new newer
    // old".
    s.term.type("newer ");
    s.run();
    // Saves through the command this time, so the path from event to editor is covered as well as
    // the direct call.
    s.app.putEvent(TEvent::commandEvent(cmSave));
    s.run();
    EXPECT_EQ(ReadFileBytes(name), "new newer old\r\n");
    EXPECT_EQ(ReadFileBytes(dir / "poem.BAK"), "new old\r\n") << "the former backup is replaced";

    EditorScreen untouched(dir / "fresh.rhy");
    untouched.term.type("first");
    untouched.run();
    EXPECT_TRUE(untouched.ed.save());
    // The line end is added in the file by the save; nobody typed it.
    EXPECT_EQ(ReadFileBytes(dir / "fresh.rhy"), "first\n");
    EXPECT_FALSE(fs::exists(dir / "fresh.BAK")) << "a new file has no backup";
    EXPECT_TRUE(untouched.dialogs.codes.empty());

    // Clears one bit and keeps the other flags. The cast is there because ~ widens its operand to
    // int.
    EditorFlags() &= static_cast<uint16_t>(~efBackupFiles);
    s.term.type("plain ");
    s.run();
    EXPECT_TRUE(s.ed.save());
    EXPECT_EQ(ReadFileBytes(name), "new newer plain old\r\n");
    // The backup still dates from the second save. Had a third one been made, it would hold "new
    // newer old".
    EXPECT_EQ(ReadFileBytes(dir / "poem.BAK"), "new old\r\n") << "no backup without efBackupFiles";

    // The last extension is replaced, so "a.tar.gz" loses just ".gz". A name without one gets
    // ".BAK" appended, and a leading dot does not start an extension, so ".profile" is kept whole.
    EXPECT_EQ(BackupName("/d/poem"), "/d/poem.BAK");
    EXPECT_EQ(BackupName("/d/a.tar.gz"), "/d/a.tar.BAK");
    EXPECT_EQ(BackupName("/d/.profile"), "/d/.profile.BAK");
}

TEST(FileEditor, AFileNamedLikeItsBackupIsNotDeletedBySaving) {
    ScratchDir dir;
    // BackupName maps this name to itself, so moving the former file to its backup name, or
    // clearing that name first, would hit the very file being saved.
    const std::string name = dir / "old.BAK";
    WriteFile(name, "kept");
    EditorScreen s(name);
    // Goes to the end of the text first, so that "!" follows "kept".
    s.term.key(kbCtrlPgDn).type("!");
    s.run();
    EXPECT_TRUE(s.ed.save());
    EXPECT_EQ(ReadFileBytes(name), "kept!\n");

    // With another name, it is written where it stands, under both names.
    ASSERT_EQ(::link(name.c_str(), (dir / "twin.txt").c_str()), 0);
    // The window's text is still "kept!" without the line end that the file got, so "?" joins the
    // same line and the file becomes "kept!?\n".
    s.term.type("?");
    s.run();
    EXPECT_TRUE(s.ed.save());
    EXPECT_EQ(ReadFileBytes(name), "kept!?\n");
    EXPECT_EQ(ReadFileBytes(dir / "twin.txt"), "kept!?\n");
}

TEST(FileEditor, SaveAsAsksForANameAndRetitlesTheWindow) {
    ScratchDir dir;
    // Sets up by hand what EditorScreen gives the other tests, because the window here has to be a
    // TitleWatcher. The desktop takes ownership of it, and the pointer from insert() merely refers
    // to it.
    EditorGlobals globals;
    ScriptedDialogs dialogs;
    MemoryTerminal term({40, 12});
    TestProgram app(term);
    auto* window = TProgram::deskTop->insert(std::make_unique<TitleWatcher>(TRect(0, 0, 40, 10), "", 1));
    TFileEditor& ed = *window->editor;
    // Starts as a value that the dialog would not offer, so the later check for "" proves that the
    // dialog was really shown.
    std::string offered = "unset";
    std::string answer = "cancel";
    // Captures by reference, so assigning to answer between steps changes the next reply. For
    // edSaveAs, info points to the name: it carries the current one in and the chosen one out.
    dialogs.answer = [&](int16_t code, void* info) {
        if (code != edSaveAs) return Command{cmOK};
        auto* name = static_cast<std::string*>(info);
        offered = *name;
        if (answer == "cancel") return Command{cmCancel};
        *name = answer;
        return Command{cmOK};
    };
    term.type("verse");
    app.runUntilIdle();
    EXPECT_FALSE(ed.save()) << "Save of an untitled text asks for a name; cancelled";
    EXPECT_EQ(offered, "");
    EXPECT_EQ(window->getTitle(80), "Untitled");
    EXPECT_TRUE(ed.modified);

    answer = dir / "chosen.rhy";
    app.putEvent(TEvent::commandEvent(cmSaveAs));
    app.runUntilIdle();
    EXPECT_EQ(ReadFileBytes(dir / "chosen.rhy"), "verse\n");
    EXPECT_EQ(ed.fileName, dir / "chosen.rhy");
    EXPECT_EQ(window->getTitle(80), dir / "chosen.rhy");
    // The cancelled attempt before this sent no title update; the one counted belongs to the
    // successful Save as.
    EXPECT_EQ(window->titleUpdates, 1);
    EXPECT_FALSE(ed.modified);

    answer = "cancel";
    EXPECT_FALSE(ed.saveAs());
    EXPECT_EQ(offered, dir / "chosen.rhy") << "Save as offers the current name";

    term.type(" more");
    app.runUntilIdle();
    // The parent folder does not exist, so the file cannot be created and the editor has to fall
    // back to its former name.
    answer = dir / "no folder" / "there.rhy";
    EXPECT_FALSE(ed.saveAs());
    EXPECT_EQ(dialogs.codes.back(), edCreateError);
    EXPECT_EQ(ed.fileName, dir / "chosen.rhy") << "a failed Save as keeps the file the text was";
    EXPECT_EQ(window->getTitle(80), dir / "chosen.rhy");
    // Two more than after the successful Save as, which fits a title that takes the new name and
    // then goes back to the old one.
    EXPECT_EQ(window->titleUpdates, 3) << "the frame shows the old title again";
    EXPECT_TRUE(ed.modified);
    // Proves that the restored name is usable: the text goes to chosen.rhy without asking for a
    // name.
    EXPECT_TRUE(ed.save());
    EXPECT_EQ(ReadFileBytes(dir / "chosen.rhy"), "verse more\n");

    TEditor::clipboard = &ed;  // the clipboard writes the file but keeps no name
    answer = dir / "clip.rhy";
    EXPECT_TRUE(ed.saveAs());
    EXPECT_EQ(ReadFileBytes(dir / "clip.rhy"), "verse more\n");
    EXPECT_EQ(ed.fileName, "");
    EXPECT_EQ(window->getTitle(80), "Clipboard");
}

TEST(FileEditor, AFailedSaveKeepsTextModifiedAndTheFormerContent) {
    ScratchDir dir;
    const std::string name = dir / "poem.rhy";
    WriteFile(name, "former content");
    EditorScreen s(name);
    s.dialogs.answer = [](int16_t, void*) { return Command{cmOK}; };
    // Brings the text to 14 + 200 = 214 bytes, well beyond the 100 allowed below, so the save
    // breaks off on size.
    s.term.key(kbCtrlPgDn).type(std::string(200, 'x'));
    s.run();
    const std::string text = s.ed.text();
    {
        // The limit ends with this block, so the checks and later saves run without it.
        FileSizeLimit limit(100);  // the disk is full after 100 bytes
        EXPECT_FALSE(s.ed.save());
    }
    EXPECT_EQ(s.dialogs.codes, std::vector<int16_t>{edWriteError});
    EXPECT_TRUE(s.ed.modified);
    EXPECT_EQ(s.ed.text(), text);
    EXPECT_EQ(ReadFileBytes(name), "former content") << "the former file is back under its name";

    // The former backup survives a failed save too, and nothing is left
    // behind.
    WriteFile(dir / "poem.BAK", "older backup");
    {
        FileSizeLimit limit(100);
        EXPECT_FALSE(s.ed.save());
    }
    EXPECT_EQ(ReadFileBytes(name), "former content");
    EXPECT_EQ(ReadFileBytes(dir / "poem.BAK"), "older backup");
    // Comparing the whole listing also catches any temporary file a failed save might leave.
    EXPECT_EQ(Names(dir.path()), (std::set<std::string>{"poem.rhy", "poem.BAK"}));
    // Has to go before the directory is locked, since a locked directory refuses removals too, and
    // the last check on it expects that no backup was made.
    fs::remove(dir / "poem.BAK");

    // In a directory that takes no new names, neither backup nor new file
    // can be made; the file is written in place, or not at all.
    PermissionsBind bind;
    // Runs after PermissionsBind is in place, so the probe meets the same restrictions as the
    // saves that follow.
    if (!MakeReadOnly(dir.path())) GTEST_SKIP() << "this file system ignores permissions";
    {
        FileSizeLimit limit(100);
        EXPECT_FALSE(s.ed.save());
    }
    EXPECT_EQ(s.dialogs.codes.back(), edWriteError);
    EXPECT_EQ(ReadFileBytes(name), "former content") << "nothing written before the room was there";
    EXPECT_TRUE(s.ed.modified);
    // Same directory, but the size limit is gone: the existing file can be written in place,
    // though no backup can be placed beside it.
    EXPECT_TRUE(s.ed.save());
    EXPECT_EQ(ReadFileBytes(name), text + "\n");
    EXPECT_FALSE(fs::exists(dir / "poem.BAK"));

    // This name has no file yet, so there is nothing to write in place. The failure is therefore a
    // create error and not a write error.
    s.ed.fileName = dir / "new.rhy";
    s.dialogs.codes.clear();
    s.term.type("y");
    s.run();
    EXPECT_FALSE(s.ed.save());
    EXPECT_EQ(s.dialogs.codes, std::vector<int16_t>{edCreateError});
    EXPECT_TRUE(s.ed.modified);
}

TEST(FileEditor, ClosingAModifiedTextAsksWhetherToSave) {
    ScratchDir dir;
    // One closing attempt: the file name or "" for an untitled text, the reply to the save
    // question, whether the window may then close, and the exact sequence of dialogs expected.
    struct Case {
        std::string fileName;
        Command answer;
        bool mayClose;
        std::vector<int16_t> asked;
    };
    const Case cases[] = {
        {"", cmCancel, false, {edSaveUntitled}},        {"", cmNo, true, {edSaveUntitled}},
        {"", cmYes, false, {edSaveUntitled, edSaveAs}},  // and Save as is cancelled
        {"poem.rhy", cmYes, true, {edSaveModify}},      {"poem.rhy", cmCancel, false, {edSaveModify}},
    };
    for (const Case& c : cases) {
        // poem.rhy does not exist in the fresh directory, so the text starts empty under that
        // name.
        EditorScreen s(c.fileName.empty() ? "" : dir / c.fileName);
        std::string asked;
        s.dialogs.answer = [&](int16_t code, void* info) {
            if (code == edSaveModify) asked = *static_cast<std::string*>(info);
            // Save as is cancelled whatever the case says. Yes on an untitled text therefore
            // raises two dialogs and still does not let the window close.
            return code == edSaveAs ? Command{cmCancel} : c.answer;
        };
        // Must raise no dialog, or its code would spoil the comparison of the whole list with
        // c.asked further down.
        EXPECT_TRUE(s.window->valid(cmClose)) << "an unmodified text closes without a question";
        s.term.type("text");
        s.run();
        EXPECT_EQ(s.window->valid(cmQuit), c.mayClose) << c.fileName << " answered " << c.answer;
        EXPECT_EQ(s.dialogs.codes, c.asked);
        if (!c.fileName.empty()) {
            EXPECT_EQ(asked, dir / c.fileName);
        }
        if (c.answer == cmNo) {
            // Answering No gives the changes up, so the text no longer counts as modified although
            // nothing was written.
            EXPECT_FALSE(s.ed.modified);
        }
        if (c.answer == cmYes && c.mayClose) {
            EXPECT_EQ(ReadFileBytes(dir / c.fileName), "text\n");
        }
    }
}

TEST(FileEditor, GoingToAnotherWindowAsksNothing) {
    EditorScreen s;
    TProgram::deskTop->insert(std::make_unique<TEditWindow>(TRect(0, 0, 30, 8), "", 2));
    // Brings the first window back to the front after the insertion of the second, so that the
    // typing reaches it.
    s.window->select();
    s.term.type("draft");
    s.run();
    s.app.putEvent(TEvent::commandEvent(cmNext));
    s.run();
    EXPECT_TRUE(s.dialogs.codes.empty());
    EXPECT_FALSE(s.window->getState(sfSelected)) << "the other window came to the front";
}

TEST(FileEditor, CloseFreesTheWindowOrHidesTheClipboards) {
    EditorScreen s;
    // No lets the modified draft close without saving. The clipboard's window must not get as far
    // as asking, which the empty code list below confirms.
    s.dialogs.answer = [](int16_t, void*) { return Command{cmNo}; };
    auto* clip = TProgram::deskTop->insert(std::make_unique<TEditWindow>(TRect(0, 0, 30, 8), "", 2));
    TEditor::clipboard = clip->editor;
    ASSERT_TRUE(clip->editor->insertText("clipped", true));
    clip->close();
    EXPECT_FALSE(clip->getState(sfVisible));
    EXPECT_TRUE(TProgram::deskTop->contains(clip)) << "only hidden, its text kept";
    EXPECT_TRUE(s.dialogs.codes.empty());

    s.window->select();
    s.term.type("draft");
    s.run();
    s.app.putEvent(TEvent::commandEvent(cmClose));
    s.run();
    // The pointer is merely compared here. The window has been freed by its close, so s.window
    // must not be dereferenced any more.
    EXPECT_FALSE(TProgram::deskTop->contains(s.window)) << "closed after the question";
    EXPECT_EQ(s.dialogs.codes, std::vector<int16_t>{edSaveUntitled});
}

TEST(FileEditor, OtherLineEndsSurviveEditingAndSaving) {
    ScratchDir dir;
    const std::string name = dir / "unix.txt";
    WriteFile(name, "one\ntwo\rthree\n");
    EditorScreen s(name);
    // Down and End lead behind "two", where " 2" is added. Enter then inserts "\n", the first line
    // end in the file, and the "\r" that ended the line now follows "new".
    s.term.key(kbDown).key(kbEnd).type(" 2").key(kbEnter).type("new");
    s.run();
    EXPECT_TRUE(s.ed.save());
    EXPECT_EQ(ReadFileBytes(name), "one\ntwo 2\nnew\rthree\n") << "the new line ends as the file's first";
}

// A file ends with a line end, so that other tools take its last line for
// one; the text in the window stays as it is. An emergency copy is the
// file a save would write.
TEST(FileEditor, ASavedFileEndsItsLastLineThatHoldsText) {
    struct Case {
        const char* what;
        std::string text;
        std::string saved;
    };
    const std::string full(kMaxTextSize, 'x');
    // 3 + (kMaxTextSize - 4) bytes is one short of the maximum. The first line end is CR LF, which
    // needs two bytes, so none is added: a file beyond the limit could not be loaded again.
    const std::string nearlyFull = "a\r\n" + std::string(kMaxTextSize - 4, 'x');
    const Case cases[] = {
        {"a line without its end", "verse", "verse\n"},
        {"CR LF lines", "one\r\ntwo", "one\r\ntwo\r\n"},
        {"old Mac lines", "one\rtwo", "one\rtwo\r"},
        {"the first line end decides", "one\ntwo\r\nthree", "one\ntwo\r\nthree\n"},
        {"a last line of blanks", "one\n  ", "one\n  \n"},
        {"a text that ends with its line end", "one\r\n", "one\r\n"},
        {"an empty last line", "one\n\n", "one\n\n"},
        {"an empty text", "", ""},
        {"a text as long as texts can be", full, full},
        {"one byte short of it", full.substr(1), full.substr(1) + "\n"},
        {"no room for a CR LF", nearlyFull, nearlyFull},
    };
    for (const Case& c : cases) {
        ScratchDir dir;
        {
            EditorScreen s;
            ASSERT_TRUE(s.ed.setText(c.text)) << c.what;
            // Naming the editor directly lets save() write without asking for a name.
            s.ed.fileName = dir / "poem.rhy";
            ASSERT_TRUE(s.ed.save()) << c.what;
            EXPECT_EQ(ReadFileBytes(dir / "poem.rhy"), c.saved) << c.what;
            EXPECT_EQ(s.ed.text(), c.text) << c.what << ": the window's text is not changed";
            EXPECT_FALSE(s.ed.modified) << c.what;

            // The save has just cleared the flag; it is set again so that the window counts as
            // holding unsaved text.
            s.ed.modified = true;
            const std::vector<EmergencyCopy> copies = WriteEmergencyCopies(*TProgram::deskTop, "untitled");
            ASSERT_EQ(copies.size(), 1u) << c.what;
            EXPECT_EQ(ReadFileBytes(copies[0].written), c.saved) << c.what << ": the emergency copy";
        }
        // The first screen is closed by now, so this reads the file afresh. The text now includes
        // any line end the save added, and the longest cases show that the result still fits the
        // limit.
        EditorScreen again(dir / "poem.rhy");
        EXPECT_EQ(again.ed.text(), c.saved) << c.what << ": the file loads again";
    }
}

TEST(FileEditor, SavingThroughALinkWritesTheFileItLeadsTo) {
    // In a link's target, a leading '@' stands for the scratch directory, whose path is known only
    // at run time: "@/real.rhy" becomes that path followed by "/real.rhy".
    struct Case {
        std::string what;
        std::vector<std::pair<std::string, std::string>> links;  // name, what it points to
        std::string opened;
    };
    const Case cases[] = {
        {"a link beside the file", {{"link.rhy", "real.rhy"}}, "link.rhy"},
        {"a link by full path", {{"link.rhy", "@/real.rhy"}}, "link.rhy"},
        {"a link to a link", {{"first.rhy", "second.rhy"}, {"second.rhy", "sub/../real.rhy"}}, "first.rhy"},
        {"a link from another folder", {{"sub/link.rhy", "../real.rhy"}}, "sub/link.rhy"},
    };
    for (const Case& c : cases) {
        ScratchDir dir;
        // Needed even where no link lies in it, because the system follows "sub/../real.rhy"
        // through a folder that must exist.
        fs::create_directory(dir.path() / "sub");
        const std::string real = dir / "real.rhy";
        WriteFile(real, "old\n");
        ::chmod(real.c_str(), 0640);
        // Giving a file to another owner takes privileges, so the ownership checks are made only
        // when running as root.
        const bool root = ::geteuid() == 0;
        if (root) {
            ASSERT_EQ(::chown(real.c_str(), 1234, 5678), 0);
        }
        for (const auto& [name, target] : c.links)
            fs::create_symlink(target[0] == '@' ? dir.path().string() + target.substr(1) : target, dir.path() / name);

        EXPECT_TRUE(TypeAndSave(dir / c.opened, "new ")) << c.what;
        EXPECT_EQ(ReadFileBytes(real), "new old\n") << c.what;
        EXPECT_EQ(ModeOf(real), 0640u) << c.what;
        struct stat st {};
        ::stat(real.c_str(), &st);
        if (root) {
            EXPECT_EQ(st.st_uid, 1234u) << c.what;
            EXPECT_EQ(st.st_gid, 5678u) << c.what;
        }
        for (const auto& [name, target] : c.links) {
            EXPECT_TRUE(fs::is_symlink(dir.path() / name)) << c.what << ": the link stays";
            // Compares just the last characters, because an '@' target was expanded when its link
            // was made and no longer equals the text in the case.
            EXPECT_EQ(fs::read_symlink(dir.path() / name).string().back(), target.back()) << c.what;
        }
        EXPECT_EQ(ReadFileBytes(dir / "real.BAK"), "old\n") << c.what << ": the backup stands beside the file written";
        EXPECT_EQ(ModeOf(dir / "real.BAK"), 0640u) << c.what;
        // symlink_status does not follow links, so a link moved to this name would be noticed even
        // if it led nowhere.
        EXPECT_FALSE(fs::exists(fs::symlink_status(dir.path() / "link.BAK"))) << c.what;
        EXPECT_FALSE(fs::exists(fs::symlink_status(dir.path() / "sub" / "link.BAK"))) << c.what;
    }

    // A link to a file not there yet makes that file, as the umask says.
    ScratchDir dir;
    fs::create_symlink("later.rhy", dir.path() / "link.rhy");
    // A new file asks for 0666, and 0666 & ~027 gives the 0640 expected below. The mask belongs to
    // the whole process, so it is put back right after the save.
    const mode_t savedMask = ::umask(027);
    EXPECT_TRUE(TypeAndSave(dir / "link.rhy", "first"));
    ::umask(savedMask);
    EXPECT_TRUE(fs::is_symlink(dir.path() / "link.rhy"));
    EXPECT_EQ(ReadFileBytes(dir / "later.rhy"), "first\n");
    EXPECT_EQ(ModeOf(dir / "later.rhy"), 0640u);
    EXPECT_EQ(Names(dir.path()), (std::set<std::string>{"link.rhy", "later.rhy"}));
}

TEST(FileEditor, NewFilesGetWhatTheUmaskLeaves) {
    // The expected modes are 0644, 0600 and 0664.
    for (const mode_t mask : {022u, 077u, 002u}) {
        ScratchDir dir;
        const mode_t saved = ::umask(mask);
        EXPECT_TRUE(TypeAndSave(dir / "new.rhy", "text"));
        ::umask(saved);
        EXPECT_EQ(ModeOf(dir / "new.rhy"), 0666u & ~mask) << std::oct << mask;
    }
}

TEST(FileEditor, AFileWhoseIdentityAStandInCannotKeepIsWrittenWhereItStands) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to make a file of another owner";
    struct Case {
        std::string what;
        bool otherOwner;
        bool hardLink;
    };
    // Each case has one obstacle to replacing the file: a new file would leave twin.txt with the
    // old content, or could not be given to the former owner.
    for (const Case& c :
         {Case{"other names for the file", false, true}, Case{"an owner that cannot be given away", true, false}}) {
        ScratchDir dir;
        const std::string name = dir / "poem.rhy";
        WriteFile(name, "old text\n");
        ::chmod(name.c_str(), 0644);
        if (c.otherOwner) {
            ASSERT_EQ(::chown(name.c_str(), 1234, 1234), 0);
        }
        if (c.hardLink) {
            ASSERT_EQ(::link(name.c_str(), (dir / "twin.txt").c_str()), 0);
        }
        struct stat before {};
        ::stat(name.c_str(), &before);
        {
            // Takes effect after the chown above, which needs the capability, and ends with the
            // block. The hard link case passes 0 and withholds no capability.
            PermissionsBind noChown(c.otherOwner ? 1u << CAP_CHOWN : 0u);
            EXPECT_TRUE(TypeAndSave(name, "new ")) << c.what;
        }
        struct stat after {};
        ::stat(name.c_str(), &after);
        // An unchanged inode shows that the file was rewritten in place; renaming a new file over
        // the name would bring another inode.
        EXPECT_EQ(after.st_ino, before.st_ino) << c.what;
        EXPECT_EQ(after.st_uid, before.st_uid) << c.what;
        EXPECT_EQ(ReadFileBytes(name), "new old text\n") << c.what;
        if (c.hardLink) {
            EXPECT_EQ(ReadFileBytes(dir / "twin.txt"), "new old text\n") << c.what;
        }
        EXPECT_EQ(ReadFileBytes(dir / "poem.BAK"), "old text\n") << c.what << ": the backup is a copy";
    }
}

TEST(FileEditor, NamesThatNameNoFileToWriteAreCreateErrors) {
    ScratchDir dir;
    fs::create_directory(dir.path() / "folder.rhy");
    // The two links point at each other, so following either one never reaches a file.
    fs::create_symlink("loop2.rhy", dir.path() / "loop1.rhy");
    fs::create_symlink("loop1.rhy", dir.path() / "loop2.rhy");
    for (const std::string name : {"folder.rhy", "loop1.rhy"}) {
        EditorScreen s;
        // Set after the screen is built on no file, so no load is attempted and the single code
        // expected below comes from the save.
        s.ed.fileName = dir / name;
        s.term.type("text");
        s.run();
        EXPECT_FALSE(s.ed.save()) << name;
        EXPECT_EQ(s.dialogs.codes, std::vector<int16_t>{edCreateError}) << name;
    }
    EXPECT_TRUE(fs::is_directory(dir.path() / "folder.rhy")) << "the folder is not moved away";
    EXPECT_EQ(Names(dir.path()), (std::set<std::string>{"folder.rhy", "loop1.rhy", "loop2.rhy"}));
}

TEST(FileEditor, AnEmergencyCopyGoesHomeWhenItsFolderTakesNoFile) {
    ScratchDir dir;
    fs::create_directories(dir.path() / "locked");
    fs::create_directories(dir.path() / "home");
    WriteFile(dir / "locked/poem.rhy", "old\n");
    // Opened and edited before the folder is locked, so the text is loaded normally and is
    // modified when the copies are written.
    EditorScreen s(dir / "locked/poem.rhy");
    s.term.type("new ");
    s.run();
    const SavedEnv home("HOME", (dir / "home").string());
    PermissionsBind bind;
    if (!MakeReadOnly(dir.path() / "locked")) GTEST_SKIP() << "this file system ignores permissions";
    std::vector<EmergencyCopy> copies = WriteEmergencyCopies(*TProgram::deskTop, "untitled");
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies[0].fileName, dir / "locked/poem.rhy");
    // The copy in HOME keeps the full file name and adds ".save", so it does not take the name
    // poem.rhy there.
    EXPECT_EQ(copies[0].written, dir / "home/poem.rhy.save");
    EXPECT_EQ(ReadFileBytes(dir / "home/poem.rhy.save"), "new old\n");

    // The result can be ignored, as the call on the sibling folder has shown that permissions
    // count here. The first copy still lies in home, yet the second round reports no file written.
    MakeReadOnly(dir.path() / "home");
    copies = WriteEmergencyCopies(*TProgram::deskTop, "untitled");
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies[0].written, "") << "nowhere to write it";
    EXPECT_EQ(copies[0].error, EACCES);
}

TEST(FileEditor, ARelativeNameLiesInTheCurrentDirectoryKnownOrInNone) {
    ScratchDir dir;
    const std::string before = host::CurrentDirectory();
    // The canonical path has its links resolved, as the system reports a working directory, so the
    // names compared below agree even if the scratch path runs through a link.
    const std::string gone = fs::canonical(dir.path()).string() + "/gone";
    fs::create_directory(gone);
    ASSERT_TRUE(host::ChangeDirectory(gone));
    fs::remove(gone);  // from outside, while the program is in it
    EditorScreen s;
    std::string reported;
    std::string chosen;
    // Supplies chosen as the reply to Save as and records the name that any other dialog reports,
    // provided it carries one.
    s.dialogs.answer = [&](int16_t code, void* info) {
        auto* name = static_cast<std::string*>(info);
        if (code == edSaveAs)
            *name = chosen;
        else if (name)
            reported = *name;
        return Command{cmOK};
    };
    // The file name of a window made for name, nothing when it is not made.
    auto open = [&](const std::string& name) -> std::optional<std::string> {
        const auto w = TProgram::application->validView(std::make_unique<TEditWindow>(TRect(0, 0, 30, 8), name, 2));
        if (!w) return std::nullopt;
        return w->editor->fileName;
    };
    EXPECT_EQ(open("rel.rhy"), gone + "/rel.rhy") << "the folder last known, not the root";
    s.term.type("verse");
    s.run();
    chosen = "new.rhy";
    // The relative name is placed in the removed folder, so creating the file fails, and the
    // dialog reports the full path that was tried.
    EXPECT_FALSE(s.ed.saveAs());
    EXPECT_EQ(s.dialogs.codes, (std::vector<int16_t>{edSaveAs, edCreateError}));
    EXPECT_EQ(reported, gone + "/new.rhy");

    host::RememberCurrentDirectory();  // as a program started there: none is known
    s.dialogs.codes.clear();
    EXPECT_FALSE(open("deep.rhy")) << "no window for a file that cannot be named";
    EXPECT_EQ(s.dialogs.codes, std::vector<int16_t>{edReadError});
    // With no known directory to put in front, the name is reported just as it was given.
    EXPECT_EQ(reported, "deep.rhy");
    chosen = "rel.rhy";
    EXPECT_FALSE(s.ed.saveAs());
    EXPECT_EQ(s.dialogs.codes.back(), edCreateError);
    EXPECT_EQ(reported, "rel.rhy");
    EXPECT_EQ(s.ed.fileName, "") << "still untitled";
    EXPECT_TRUE(s.ed.modified);
    chosen = dir / "kept.rhy";
    EXPECT_TRUE(s.ed.saveAs()) << "a full path is saved to";
    EXPECT_EQ(ReadFileBytes(dir / "kept.rhy"), "verse\n");
    // Later tests share the process and its working directory, so the one noted at the start has
    // to be restored.
    ASSERT_TRUE(host::ChangeDirectory(before));
}
