// The windows' library found beside the executable and loaded.
#include "app/face_loader.h"

#include "app/face.h"
#include "base/text_catalogue.h"

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <iostream>

namespace {

// A path without a slash gives ".", the current folder. A file directly under the root gives an
// empty string, which still works because callers append "/": "/helvarin" leads to "" and then "/"
// plus the library's name.
std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

// The executable's own path, whatever it was started as.
std::string ExecutablePath() {
    // readlink adds no terminator and cuts a longer path silently, so a result that fills all 4096
    // bytes counts as failure, not as a path. Callers get an empty string for every failure.
    std::string path(4096, '\0');
    const ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
    if (length <= 0 || static_cast<std::size_t>(length) >= path.size())
        return {};
    path.resize(static_cast<std::size_t>(length));
    return path;
}

// Any failure of stat counts as absence, a folder that may not be searched included. Links are
// followed, so a dangling one is absent too.
bool Exists(const std::string& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0;
}

// The 1 returned is the exit code, which RunFace hands straight back.
int CannotLoad(const std::string& text) {
    std::cerr << "helvarin: " << text << '\n';
    return 1;
}

} // namespace

// The names are joined as adjacent literals, so both macros must expand to string literals.
std::vector<std::string> FaceLibraryPlaces(const std::string& executable) {
    const std::string folder = FolderOf(executable);
    return {folder + "/" HELVARIN_FACE_FILE, folder + "/" HELVARIN_FACE_FROM_BIN "/" HELVARIN_FACE_FILE};
}

int RunFace(int argc, char** argv) {
    const std::string executable = ExecutablePath();
    const std::vector<std::string> places =
        executable.empty() ? std::vector<std::string>{} : FaceLibraryPlaces(executable);
    for (const std::string& place : places) {
        // Only a missing file moves the search on. The first one that exists decides the run: it
        // is started, or its failure is reported without trying the next place.
        if (!Exists(place))
            continue;
        // RTLD_NOW makes unresolved functions fail here, where the reason can still be told,
        // instead of at their first call. The path always holds a slash, so dlopen does no search
        // of its own.
        void* library = dlopen(place.c_str(), RTLD_NOW | RTLD_LOCAL);
        // dlerror clears the message it returns, so it is read right after the call that failed,
        // here and again after dlsym.
        const char* reason = library ? nullptr : dlerror();
        const auto faceMain = library ? reinterpret_cast<FaceMain>(dlsym(library, kFaceMainName)) : nullptr;
        if (library && !faceMain)
            reason = dlerror();
        if (!faceMain)
            return CannotLoad(FillText(TrText("helvarin", "окна и рисунки недоступны: библиотеку окон '%1' не "
                                                          "удалось загрузить: %2; 'helvarin --report' выводит "
                                                          "результаты текстом."),
                                       {place, reason ? reason : ""}));
        // Kept loaded to the end: the program's objects live in it.
        return faceMain(argc, argv);
    }
    // Two places read as 'a', 'b'. When the executable's path could not be read, the list stays
    // empty.
    std::string named;
    for (const std::string& place : places)
        named += (named.empty() ? "'" : ", '") + place + "'";
    return CannotLoad(FillText(TrText("helvarin", "окна и рисунки недоступны: нет библиотеки окон (%1); "
                                                  "'helvarin --report' выводит результаты текстом."),
                               {named}));
}
