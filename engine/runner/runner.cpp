// zav3-run DECK: runs the engine on one deck from the command line, as the front
// end's analysis run does. The engine's own files (names.dat and the scratch
// tapes TAPE7 and TAPE8) lie in its current folder, so each run gets a
// private folder of its own under TMPDIR (or /tmp), made the engine's current
// folder and removed after the run; names.dat names the deck and the files
// beside it by their full paths. Any number of runs can thus work in one
// folder at once. The program loads the engine library from its own folder,
// calls its entry once and exits with the engine's status (0, 2, 3 or 4).
// Failures of its own are told on stderr and end with status 1.
//
// A run holds a lock on its folder (flock) while it lives. A folder of
// zav3-run whose lock nobody holds was left by a run that was killed: each
// run removes such folders when it starts.
#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr const char* version_text = "3.0.15";
constexpr const char* library_name = "Zav3-comp.so";
constexpr const char* entry_name = "_IZAVIK";
constexpr int runner_failure = 1;
// The engine reads each name of names.dat into 256 characters.
constexpr std::size_t longest_name = 256;
constexpr const char* folder_prefix = "zav3-run-";

// A file beside the deck: the deck's name without a final ".kqd" (in any
// case), or its whole name, followed by ext. Only the deck's own extension
// goes, so that "job v1.2.kqd" and "job v1.3.kqd" never share a report.
std::string with_extension(const std::string& deck, const char* ext) {
  const std::string suffix = ".kqd";
  const std::size_t slash = deck.find_last_of('/');
  const std::size_t name = slash == std::string::npos ? 0 : slash + 1;
  if (deck.size() > name + suffix.size()) {
    const std::size_t at = deck.size() - suffix.size();
    bool deck_suffix = true;
    for (std::size_t i = 0; i < suffix.size(); ++i)
      deck_suffix = deck_suffix && std::tolower(static_cast<unsigned char>(deck[at + i])) == suffix[i];
    if (deck_suffix) return deck.substr(0, at) + ext;
  }
  return deck + ext;
}

// The lines of names.dat: the version, the deck, the report, the plot data,
// the run notes, the geometry and the mass data.
std::vector<std::string> run_names(const std::string& deck) {
  std::vector<std::string> lines = {version_text, deck};
  for (const char* ext : {".kqo", ".kqp", ".kqr", ".kqt", ".kqm"}) lines.push_back(with_extension(deck, ext));
  return lines;
}

// Why the engine could not be given a name in names.dat, or nothing.
std::string name_problem(const std::string& name) {
  if (name.find_first_of("\r\n") != std::string::npos) return "holds a line break";
  if (name.back() == ' ') return "ends in a blank";
  if (name.size() > longest_name) return "is longer than " + std::to_string(longest_name) + " characters";
  return {};
}

bool write_names(const std::string& file, const std::vector<std::string>& lines) {
  std::ofstream f(file, std::ios::binary | std::ios::trunc);
  if (!f) return false;
  for (const std::string& line : lines) f << line << "\r\n";
  f.close();
  return static_cast<bool>(f);
}

std::string own_folder() {
  std::error_code ec;
  auto exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? std::string(".") : exe.parent_path().string();
}

// Where the run folders are made: TMPDIR where it names a folder, else the
// system's temporary folder, as the front end does. Scratch data of a run
// belong there rather than among the user's decks: a batch system points
// TMPDIR at each job's local disk, and the folders a killed run leaves are
// found in one place.
std::string temporary_folder() {
  const char* named = std::getenv("TMPDIR");
  std::error_code ec;
  if (named && *named && fs::is_directory(named, ec)) return named;
  return P_tmpdir;
}

// Whether `fd` is still the folder at `path`: one removed (and perhaps made
// anew) since it was opened is not.
bool still_there(int fd, const std::string& path) {
  struct stat held {};
  struct stat now {};
  return ::fstat(fd, &held) == 0 && ::lstat(path.c_str(), &now) == 0 && S_ISDIR(now.st_mode) &&
         held.st_dev == now.st_dev && held.st_ino == now.st_ino;
}

// Removes the folders of this user's runs that were killed: those whose lock
// can be taken. A live run holds its lock until its folder is gone.
void remove_stale_folders(const std::string& base) {
  DIR* dir = ::opendir(base.c_str());
  if (!dir) return;
  std::vector<std::string> candidates;
  while (const dirent* e = ::readdir(dir)) {
    if (std::strncmp(e->d_name, folder_prefix, std::strlen(folder_prefix)) == 0) candidates.push_back(e->d_name);
  }
  ::closedir(dir);
  for (const std::string& name : candidates) {
    const std::string path = base + "/" + name;
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid()) continue;
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) continue;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && still_there(fd, path)) {
      std::error_code ec;
      fs::remove_all(path, ec);
    }
    ::close(fd);  // releases the lock
  }
}

// The run's private folder, locked for as long as the run holds `lock`.
struct RunFolder {
  std::string path;
  int lock = -1;

  bool make(const std::string& base) {
    for (int attempt = 0; attempt < 100; ++attempt) {
      std::string name = base + "/" + folder_prefix + "XXXXXX";
      if (!::mkdtemp(name.data())) return false;
      // Another run's sweep may take the new folder for a stale one before
      // it is locked here: then it is gone, or going, and another is made.
      // (Where the file system has no locks, no sweep removes a folder.)
      lock = ::open(name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
      if (lock < 0) {
        if (errno == ENOENT) continue;
        return false;
      }
      const bool taken = ::flock(lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
      if (!taken && still_there(lock, name)) {
        path = name;
        return true;
      }
      ::close(lock);
      lock = -1;
    }
    errno = EAGAIN;
    return false;
  }

  ~RunFolder() {
    if (lock < 0) return;
    std::error_code ec;
    fs::remove_all(path, ec);
    ::close(lock);
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 || argv[1][0] == '\0') {
    std::fprintf(stderr, "usage: zav3-run DECK\n");
    return runner_failure;
  }
  const std::string given = argv[1];
  struct stat st {};
  if (::stat(given.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || ::access(given.c_str(), R_OK) != 0) {
    std::fprintf(stderr, "zav3-run: no readable deck %s\n", given.c_str());
    return runner_failure;
  }
  std::error_code ec;
  const std::string deck = fs::absolute(given, ec).string();
  if (ec) {
    std::fprintf(stderr, "zav3-run: cannot tell the full name of %s: %s\n", given.c_str(), ec.message().c_str());
    return runner_failure;
  }
  const std::vector<std::string> names = run_names(deck);
  for (const std::string& name : names) {
    if (const std::string why = name_problem(name); !why.empty()) {
      std::fprintf(stderr, "zav3-run: the engine cannot be given a file whose full name %s: %s\n", why.c_str(),
                   name.c_str());
      return runner_failure;
    }
  }

  const std::string library = own_folder() + "/" + library_name;
  const std::string base = temporary_folder();
  remove_stale_folders(base);
  RunFolder folder;
  if (!folder.make(base)) {
    std::fprintf(stderr, "zav3-run: cannot make a folder for the run in %s: %s\n", base.c_str(), std::strerror(errno));
    return runner_failure;
  }
  if (!write_names(folder.path + "/names.dat", names)) {
    std::fprintf(stderr, "zav3-run: cannot write names.dat into %s\n", folder.path.c_str());
    return runner_failure;
  }
  if (::chdir(folder.path.c_str()) != 0) {
    std::fprintf(stderr, "zav3-run: cannot work in %s: %s\n", folder.path.c_str(), std::strerror(errno));
    return runner_failure;
  }
  int status = runner_failure;
  if (void* handle = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL)) {
    using Entry = std::int32_t (*)(std::int32_t);
    if (auto entry = reinterpret_cast<Entry>(dlsym(handle, entry_name))) {
      status = entry(0);
    } else {
      std::fprintf(stderr, "zav3-run: %s has no entry %s\n", library.c_str(), entry_name);
    }
    dlclose(handle);
  } else {
    std::fprintf(stderr, "zav3-run: cannot load the engine library: %s\n", dlerror());
  }
  return status;
}
