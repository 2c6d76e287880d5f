// The engine finds the ICU library by trying about 150 versions by bare name,
// newest last. On this platform each miss maps and unmaps the linker's cache
// (about 0.6 s at every first attachment). Bare ICU names are sent straight to
// the folder of the system's ICU, where a miss is a single failed open and a
// hit the same file the linker would have found.

#include "platform/FbIcuLookup.h"

#include <ibase.h>

#include <dirent.h>
#include <dlfcn.h>

#include <cstdlib>
#include <cstring>

namespace {

bool startsWith(const char *s, const char *prefix)
{
    return std::strncmp(s, prefix, std::strlen(prefix)) == 0;
}

bool isIcuName(const char *file)
{
    return (startsWith(file, "libicuuc.so.") || startsWith(file, "libicui18n.so.")) && !std::strchr(file, '/');
}

std::string findIcuFolder()
{
    // a library path set by the user comes first in the linker's search: keep it
    const char *path = std::getenv("LD_LIBRARY_PATH");
    if (path && *path)
        return {};
    // the system's libraries sit beside the client library
    Dl_info info;
    if (dladdr(reinterpret_cast<void *>(&isc_attach_database), &info) == 0 || !info.dli_fname)
        return {};
    std::string folder = info.dli_fname;
    const size_t slash = folder.rfind('/');
    if (slash == std::string::npos)
        return {};
    folder.resize(slash);
    DIR *dir = opendir(folder.c_str());
    if (!dir)
        return {};
    bool found = false;
    while (const dirent *e = readdir(dir))
        if (startsWith(e->d_name, "libicuuc.so.")) {
            found = true;
            break;
        }
    closedir(dir);
    return found ? folder : std::string();
}

} // namespace

namespace fb {

const std::string &icuLookupFolder()
{
    static const std::string folder = findIcuFolder();
    return folder;
}

} // namespace fb

extern "C" void *dlopen(const char *file, int mode)
{
    using TDlopen = void *(*)(const char *, int);
    static const auto next = reinterpret_cast<TDlopen>(dlsym(RTLD_NEXT, "dlopen"));
    if (file && isIcuName(file)) {
        const std::string &folder = fb::icuLookupFolder();
        if (!folder.empty())
            return next((folder + '/' + file).c_str(), mode);
    }
    return next(file, mode);
}
