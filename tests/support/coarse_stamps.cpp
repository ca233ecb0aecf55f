// Preloaded into a test program, makes every file's times as a file system
// that keeps whole seconds gives them: QUENLO_STAMP_SECONDS=2 as FAT's (two-
// second steps, the change time the same field as the modification time), 1
// as ext4's with 128-byte inodes. The files themselves are written as ever.
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <cstdlib>
#include <ctime>

namespace {

// The step is read from the environment on the first call and kept for the life of the process; an
// unset, non-numeric, zero or negative value gives 2.
long stampSeconds() {
    static const long seconds = [] {
        const char* s = std::getenv("QUENLO_STAMP_SECONDS");
        const long n = s ? std::atol(s) : 2;
        return n > 0 ? n : 2;
    }();
    return seconds;
}

// A template because stat's timespec and statx's own stamp type share nothing but the names tv_sec
// and tv_nsec.
template <typename Time>
void coarse(Time& t) {
    const long n = stampSeconds();
    // The second modulo brings the remainder into 0..n-1 for times before 1970 too, so rounding
    // goes down: with n = 2, 7 becomes 6 and -3 becomes -4.
    t.tv_sec -= ((t.tv_sec % n) + n) % n;
    t.tv_nsec = 0;
}

template <typename Stat>
int coarsened(int rc, Stat* st) {
    // After a failure the buffer holds no times to round, so only the result goes back.
    if (rc == 0) {
        coarse(st->st_mtim);
        // Step 2 takes over the rounded modification time, so a change of mode alone shows in
        // neither stamp.
        if (stampSeconds() == 2)
            st->st_ctim = st->st_mtim;
        else
            coarse(st->st_ctim);
    }
    return rc;
}

// RTLD_NEXT finds the definition after this library's, the real one; a plain call would come back
// to the wrapper. F must match its signature exactly.
template <typename F>
F next(const char* name) {
    return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" {

int stat(const char* path, struct stat* st) {
    static const auto real = next<int (*)(const char*, struct stat*)>("stat");
    return coarsened(real(path, st), st);
}
int lstat(const char* path, struct stat* st) {
    static const auto real = next<int (*)(const char*, struct stat*)>("lstat");
    return coarsened(real(path, st), st);
}
int fstat(int fd, struct stat* st) {
    static const auto real = next<int (*)(int, struct stat*)>("fstat");
    return coarsened(real(fd, st), st);
}
int fstatat(int dir, const char* path, struct stat* st, int flags) {
    static const auto real = next<int (*)(int, const char*, struct stat*, int)>("fstatat");
    return coarsened(real(dir, path, st, flags), st);
}
int stat64(const char* path, struct stat64* st) {
    static const auto real = next<int (*)(const char*, struct stat64*)>("stat64");
    return coarsened(real(path, st), st);
}
int lstat64(const char* path, struct stat64* st) {
    static const auto real = next<int (*)(const char*, struct stat64*)>("lstat64");
    return coarsened(real(path, st), st);
}
int fstat64(int fd, struct stat64* st) {
    static const auto real = next<int (*)(int, struct stat64*)>("fstat64");
    return coarsened(real(fd, st), st);
}
int fstatat64(int dir, const char* path, struct stat64* st, int flags) {
    static const auto real = next<int (*)(int, const char*, struct stat64*, int)>("fstatat64");
    return coarsened(real(dir, path, st, flags), st);
}
// Its fields are named stx_*, which coarsened() cannot take, so the same rule is written out again
// and both must change together.
int statx(int dir, const char* path, int flags, unsigned int mask, struct statx* st) {
    static const auto real = next<int (*)(int, const char*, int, unsigned int, struct statx*)>("statx");
    const int rc = real(dir, path, flags, mask, st);
    if (rc == 0) {
        coarse(st->stx_mtime);
        if (stampSeconds() == 2)
            st->stx_ctime = st->stx_mtime;
        else
            coarse(st->stx_ctime);
    }
    return rc;
}

}  // extern "C"
