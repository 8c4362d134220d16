/*
 * Checks the Path class, which keeps paths with backslashes although the tests run on a POSIX
 * system; systemForm turns them back for the system calls the tests make themselves. The first
 * tests work on text alone, while those of the PathFileSystem fixture use a temporary directory
 * made for each test. Failures arrive as TarqException with a numeric code and a German message.
 * Where that message ends in a system error number, the expected value is the one Linux uses.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include <xercesc/util/PlatformUtils.hpp>

#include "util/Path.h"

namespace {

using tarq::util::Path;
using tarq::util::TarqException;

TEST(Path, StoredWithBackslashes) {
    EXPECT_EQ(Path("a/b/c.txt"), "a\\b\\c.txt");
    EXPECT_EQ(Path(std::string("/x/")).getString(), "\\x\\");
    EXPECT_EQ(Path(static_cast<const char*>(nullptr)), "");
    Path p;
    p = "d/e";
    EXPECT_EQ(p, "d\\e");
    // Slashes are converted when a Path is built or assigned, not when it is compared with plain
    // text. Expected values in these tests must therefore be written with backslashes.
    EXPECT_NE(p, "d/e") << "a text argument is not converted";
    std::ostringstream out;
    out << p;
    EXPECT_EQ(out.str(), "d\\e");
}

// The / operator adds a separator only if both sides are non-empty and neither brings one. If both
// bring one, both stay, so the result has two backslashes in a row.
TEST(Path, Joining) {
    struct Case {
        const char* left;
        const char* right;
        const char* joined;
    };
    const Case cases[] = {
        {"a", "b", "a\\b"}, {"a\\", "b", "a\\b"}, {"a\\", "\\b", "a\\\\b"}, {"", "b", "b"},
        {"a", "", "a"},     {"a", "\\b", "a\\b"}, {"a", "b/c", "a\\b\\c"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Path(c.left) / c.right, c.joined) << c.left << " / " << c.right;
        Path p(c.left);
        p /= Path(c.right);
        EXPECT_EQ(p, c.joined);
    }
    // Unlike /, the + operators append without adding a separator, but slashes in the added text
    // are still converted.
    EXPECT_EQ(Path("a") + "b/c", "ab\\c");
    EXPECT_EQ(Path("a") + '/', "a\\");
    Path raw("x");
    raw += Path("y");
    EXPECT_EQ(raw, "xy");
}

// The directory loses its final separator unless it is a root: C:\dir\file.txt gives C:\dir, but
// C:\file.txt gives C:\. A path that ends in a separator below the root has the name ".". The last
// point of the final part starts the extension, so .profile is all extension, while "." and ".."
// are names and a point in a directory name is ignored.
TEST(Path, Split) {
    struct Case {
        const char* path;
        const char* directory;
        const char* name;
        const char* extension;
    };
    const Case cases[] = {
        {"C:\\dir\\file.txt", "C:\\dir", "file", ".txt"},
        {"C:\\file.txt", "C:\\", "file", ".txt"},
        {"C:\\dir\\", "C:\\dir", ".", ""},
        {"C:\\", "C:\\", "", ""},
        {"file", "", "file", ""},
        {"archive.tar.gz", "", "archive.tar", ".gz"},
        {"C:\\dir.d\\file", "C:\\dir.d", "file", ""},
        {".profile", "", "", ".profile"},
        {".", "", ".", ""},
        {"..", "", "..", ""},
        {"\\file", "\\", "file", ""},
        {"C:file.x", "C:", "file", ".x"},
        {"", "", "", ""},
    };
    for (const auto& c : cases) {
        // The starting values show that split overwrites all three results, even when a part is
        // empty.
        std::string directory = "junk", name = "junk", extension = "junk";
        const Path p(c.path);
        p.split(directory, name, extension);
        EXPECT_EQ(directory, c.directory) << c.path;
        EXPECT_EQ(name, c.name) << c.path;
        EXPECT_EQ(extension, c.extension) << c.path;
        // stem and extension must agree with split for the same path.
        EXPECT_EQ(p.stem(), c.name) << c.path;
        EXPECT_EQ(p.extension(), c.extension) << c.path;
    }
    EXPECT_EQ(Path("C:\\dir\\file.txt").fileName(), "file.txt");
}

TEST(Path, ParentExtensionAndKind) {
    struct Parent {
        const char* path;
        const char* parent;
    };
    const Parent parents[] = {
        {"C:\\dir\\file", "C:\\dir"},  {"C:\\file", "C:\\"},
        {"C:\\dir\\", "C:\\dir"},      {"\\\\server\\share\\file", "\\\\server\\share\\"},
        {"\\\\server\\share", "\\\\server\\share"}, {"file", ""},
        {"C:\\", "C:\\"},              {"\\", "\\"},
        {"\\\\server", "\\"} /* no share: no root, the last separator decides */,
    };
    for (const auto& c : parents) {
        EXPECT_EQ(parentPath(Path(c.path)), c.parent) << c.path;
    }
    struct Extension {
        const char* path;
        const char* extension;
        const char* result;
    };
    // The point is added when the new extension lacks one, and an empty extension removes the old
    // one. Since ".." has no extension, a point and x are appended to it, giving "...x".
    const Extension extensions[] = {
        {"C:\\x\\a.txt", "pdf", "C:\\x\\a.pdf"}, {"C:\\x\\a", "pdf", "C:\\x\\a.pdf"}, {"a.txt", "", "a"},
        {"a.txt", ".pdf", "a.pdf"},              {"C:\\x.d\\a", "pdf", "C:\\x.d\\a.pdf"}, {"..", "x", "...x"},
    };
    for (const auto& c : extensions) {
        Path p(c.path);
        p.replaceExtension(c.extension);
        EXPECT_EQ(p, c.result) << c.path << " with " << c.extension;
    }
    Path trailing("C:\\dir\\");
    trailing.removeTrailingSeparator();
    EXPECT_EQ(trailing, "C:\\dir");
    // A second call finds nothing to remove and must not change the path.
    trailing.removeTrailingSeparator();
    EXPECT_EQ(trailing, "C:\\dir");

    struct Kind {
        const char* path;
        int kind;
    };
    // The first two rows also begin with two backslashes, as a server path does, so the character
    // that follows decides. A drive needs a letter, a colon and a separator: C:x depends on the
    // drive's current directory and counts as relative, and so does 1:\x. Two backslashes without
    // a server are relative too.
    const Kind kinds[] = {
        {"\\\\?\\C:\\x", Path::kDeviceOrExtended}, {"\\\\.\\pipe", Path::kDeviceOrExtended},
        {"\\\\server\\share", Path::kUnc},       {"c:\\x", Path::kDrive},
        {"C:x", Path::kRelative},                {"\\x", Path::kRelative},
        {"\\\\", Path::kRelative},               {"1:\\x", Path::kRelative},
    };
    for (const auto& c : kinds) {
        EXPECT_EQ(Path(c.path).getKind(), c.kind) << c.path;
    }
    EXPECT_TRUE(Path("C:\\x").isAbsolute());
    EXPECT_FALSE(Path("x").isAbsolute());
}

// POSIX calls treat a backslash as an ordinary character of a name, so a stored path must pass
// through here before it goes to mkdir, chdir or a stream.
std::string systemForm(const Path& p) {
    std::string s = p.getString();
    for (char& c : s) {
        if (c == '\\') {
            c = '/';
        }
    }
    return s;
}

// Gives each test a fresh directory holding the file a.txt. The process id in its name keeps
// parallel runs apart, but tests in one process share the name, so TearDown has to remove the
// directory before the next SetUp; mkdir fails if it still exists.
class PathFileSystem : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = Path(Path::Directory::Temporary) / ("pemo_path_test_" + std::to_string(getpid()));
        ASSERT_EQ(mkdir(systemForm(dir_).c_str(), 0700), 0);
        // The temporary stream is closed at the end of the statement, so the file is complete
        // before the test body starts.
        std::ofstream(systemForm(dir_ / "a.txt")) << "x";
    }
    void TearDown() override {
        const std::string cmd = "rm -rf '" + systemForm(dir_) + "'";
        EXPECT_EQ(std::system(cmd.c_str()), 0);
    }
    Path dir_;
};

TEST_F(PathFileSystem, Attributes) {
    struct Case {
        const char* name;
        Path path;
        int attributes;
    };
    // Unusable paths count as not found instead of raising an error: one that leads through a
    // regular file, one whose last name has 261 characters, and an empty one. The zero byte row
    // passes the length 8 because a plain literal would end at the zero byte. Cut there, the path
    // would name the existing a.txt, so the row shows that the whole text counts.
    const Case cases[] = {
        {"directory", dir_, Path::kDirectory},
        {"directory with trailing separator", dir_ / "", Path::kDirectory},
        {"file", dir_ / "a.txt", Path::kFile},
        {"missing", dir_ / "missing.txt", Path::kNotFound},
        {"below a file", dir_ / "a.txt\\x", Path::kNotFound},
        {"empty", Path(), Path::kNotFound},
        {"261 characters", dir_ / std::string(261, 'x'), Path::kNotFound},
        {"zero byte inside", Path(systemForm(dir_) + std::string("/a.txt\0x", 8)), Path::kNotFound},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.path.getAttributes(), c.attributes) << c.name;
        EXPECT_EQ(c.path.exists(), c.attributes != Path::kNotFound) << c.name;
    }
    // A link to itself cannot be resolved: the system cannot tell.
    const Path loop = dir_ / "loop";
    ASSERT_EQ(symlink(systemForm(loop).c_str(), systemForm(loop).c_str()), 0);
    try {
        loop.getAttributes();
        ADD_FAILURE() << "no exception";
    } catch (const TarqException& e) {
        EXPECT_EQ(e.getCode(), 610001053);
        // 40 is ELOOP on Linux. An error like this one is reported, because it does not prove that
        // the file is missing.
        EXPECT_EQ(e.getMessage(),
                  "Die Dateiattribute von " + loop.getString() + " konnten nicht gelesen werden, Systemfehlercode 40");
    }
}

TEST_F(PathFileSystem, Directories) {
    // Saved before the test moves elsewhere, since it is needed at the end to return.
    const Path cwd = Path::currentDirectory();
    EXPECT_EQ(cwd, Path(Path::Directory::Current));
    EXPECT_EQ(cwd.getAttributes(), Path::kDirectory);
    EXPECT_EQ(Path("x\\..\\y\\.\\z").canonicalPath(), cwd / "y\\z");
    // Joining an empty text adds no separator, so the expected value is the working directory
    // itself.
    EXPECT_EQ(Path().canonicalPath(), cwd / "");
    EXPECT_EQ(Path("/a/b/../c").canonicalPath(), "\\a\\c");

    const char* previous = std::getenv("TMPDIR");
    // The value is copied because the setenv below may invalidate the text that getenv returned.
    // Afterwards the pointer only tells whether the variable was set.
    const std::string saved = previous != nullptr ? previous : "";
    setenv("TMPDIR", "/var/tmp/x", 1);
    // The result ends in a separator although the variable has none; without the variable, /tmp is
    // used.
    EXPECT_EQ(Path::temporaryDirectory(), "\\var\\tmp\\x\\");
    unsetenv("TMPDIR");
    EXPECT_EQ(Path::temporaryDirectory(), "\\tmp\\");
    if (previous != nullptr) {
        setenv("TMPDIR", saved.c_str(), 1);
    }

    // A working directory that was removed cannot be named.
    const Path gone = dir_ / "gone";
    ASSERT_EQ(mkdir(systemForm(gone).c_str(), 0700), 0);
    ASSERT_EQ(chdir(systemForm(gone).c_str()), 0);
    // Linux lets a process remove its own working directory. After that getcwd fails with ENOENT,
    // the error number 2 expected below.
    ASSERT_EQ(rmdir(systemForm(gone).c_str()), 0);
    try {
        Path::currentDirectory();
        ADD_FAILURE() << "no exception";
    } catch (const TarqException& e) {
        EXPECT_EQ(e.getCode(), 610001014);
        EXPECT_EQ(e.getMessage(), "Konnte das aktuelle Arbeitsverzeichnis nicht ermitteln, Systemfehlercode 2");
    }
    // A relative path is completed with the working directory, so it fails for the same reason.
    EXPECT_THROW(Path("relative").canonicalPath(), TarqException);
    // The process must leave the removed directory, or the following tests would run without a
    // valid working directory.
    ASSERT_EQ(chdir(systemForm(cwd).c_str()), 0);
}

TEST(Path, Modules) {
    const Path exe = Path::executablePath();
    // The test depends on the name of the program file: renaming the test binary breaks this line.
    EXPECT_EQ(exe.fileName(), "test_util");
    EXPECT_EQ(Path::moduleFileName(), exe) << "the library is linked into the test program";
    EXPECT_EQ(Path::moduleDirectory(), parentPath(exe));
    // A function of a shared library the tests link.
    const Path xerces = Path::moduleFileName(reinterpret_cast<const void*>(&xercesc::XMLPlatformUtils::Terminate));
    // getKind counts a path that starts with a single backslash as relative, so an ordinary POSIX
    // path is recognised by its first character.
    EXPECT_TRUE(xerces.isAbsolute() || xerces.getString().starts_with("\\")) << xerces;
    EXPECT_NE(xerces.fileName().find("libxerces-c"), std::string::npos) << xerces;
    // No loaded module contains the address 16; the answer is an empty path, not an exception.
    EXPECT_EQ(Path::moduleFileName(reinterpret_cast<const void*>(16)), "");
    EXPECT_EQ(Path::libraryFileName("pemo"), "pemo.dll");
}

TEST(Path, WideTexts) {
    EXPECT_EQ(Path("\\tmp\\K\xC3\xA4se").toWide(), u"\\\\?\\\\tmp\\K\u00e4se");
    try {
        // C3 announces a second byte that is not there, so the text is not valid UTF-8. The
        // message repeats the broken bytes unchanged, and 84 is EILSEQ on Linux.
        Path("\\tmp\\bad\xC3").toWide();
        ADD_FAILURE() << "no exception";
    } catch (const TarqException& e) {
        EXPECT_EQ(e.getCode(), 610001001);
        EXPECT_EQ(e.getMessage(), "Fehler bei der Pfadkonvertierung von \\tmp\\bad\xC3 nach UTF-16, Systemfehlercode 84");
    }
    EXPECT_EQ(Path::fromWide(u"a\u00e4\u20ac"), "a\xC3\xA4\xE2\x82\xAC");
    // This character takes two UTF-16 units, which must be joined into one four-byte UTF-8
    // sequence.
    EXPECT_EQ(Path::fromWide(u"\U0001F600"), "\xF0\x9F\x98\x80");
    EXPECT_EQ(Path::fromWide(nullptr), "");
    const char16_t lone[] = {u'a', 0xD800, u'b', 0};
    try {
        Path::fromWide(lone);
        ADD_FAILURE() << "no exception";
    } catch (const TarqException& e) {
        // The same code is expected when the working directory cannot be determined, so the code
        // alone does not identify the cause.
        EXPECT_EQ(e.getCode(), 610001014);
        EXPECT_STREQ(e.what(), "Unicode-Pfad enthaelt Zeichen, die in der FileAPI-Codepage nicht vorhanden sind");
    }
}

TEST(TarqException, CodesAndMessages) {
    const TarqException alone("Nachricht");
    // Without an explicit code an exception carries 610001001.
    EXPECT_EQ(alone.getCode(), 610001001);
    EXPECT_STREQ(alone.what(), "Nachricht");
    const TarqException withCode(610001053, std::string("Pfad"));
    EXPECT_EQ(withCode.getCode(), 610001053);
    EXPECT_EQ(withCode.getMessage(), "Pfad");
    TarqException copy = alone;
    // Assignment has to replace the code together with the message.
    copy = withCode;
    EXPECT_EQ(copy.getCode(), 610001053);
    EXPECT_STREQ(TarqException(static_cast<const char*>(nullptr)).what(), "");
}

}  // namespace
