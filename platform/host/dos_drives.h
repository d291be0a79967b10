#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

// DOS drives on a POSIX host, for a program that speaks DOS paths
// ("C:\RHYME\Help.dat", "\DIST", "Rhyme.bat").
//
// Each drive letter that exists stands for a host directory, its root. Each
// drive has its own current directory, kept as the host names of the
// directories below the root, and one drive is the current drive (or none).
// A DOS path is resolved against these: "X:\a" from the root of X, "X:a" from
// the current directory of X, "\a" from the root of the current drive and "a"
// from its current directory; "." stays, ".." goes up one level and fails at
// a root, as DOS does. Each existing component is found without regard to
// (ASCII) case, the exact spelling first; a component that does not exist yet
// keeps the spelling given, so new files and directories are created as typed.
class DosDrives {
public:
    // Looks an environment variable up; nullptr when it is not set.
    using Environment = std::function<const char*(const char*)>;

    // Drive X is the directory that RHYME_DRIVE_X names (the letter of the
    // variable in either case; set but empty means no drive X). Unset, drive A is
    // `programDir` and drive C is `home`; no other drive exists.
    static DosDrives FromEnvironment(const Environment& environment, const std::string& programDir,
                                     const std::string& home);

    // Drive `letter` becomes `hostDirectory`; a directory that does not exist
    // makes a drive that is not ready (nothing on it can be reached).
    void Assign(char letter, const std::string& hostDirectory);
    bool HasDrive(char letter) const;

    // Makes current the drive whose root holds `hostDirectory` (the longest
    // root that does), with the directories below the root as its current
    // directory. No drive becomes current when no root holds it.
    void StartIn(const std::string& hostDirectory);

    // "A:\" at a root, "B:\DIST" below it; empty when no drive is current.
    std::string CurrentDirectory() const;
    // The host directory of the current directory of the current drive; empty
    // when no drive is current.
    std::string CurrentHostDirectory() const;

    // Changes the current directory of the drive the path names to it; a path
    // with a drive letter also makes that drive the current drive. Fails (and
    // changes nothing) when the path names no existing directory that can be
    // entered.
    [[nodiscard]] bool ChangeDirectory(std::string_view path);
    bool MakeDirectory(std::string_view path) const;
    // The host path that a DOS path names; nothing when it names no drive that
    // exists, goes above a root, or holds a component the host cannot name.
    std::optional<std::string> HostPath(std::string_view path) const;

private:
    struct Drive {
        std::string root;
        std::vector<std::string> current;
    };
    struct Resolved {
        int drive;
        std::vector<std::string> components;
    };

    std::optional<Resolved> Resolve(std::string_view path) const;
    std::string HostPathOf(const Resolved& resolved) const;

    std::array<std::optional<Drive>, 26> drives_;
    int current_ = -1;
};

}  // namespace host
