#include "pictures/jpeg_decoder.h"

#include <QColorSpace>
#include <QImageIOHandler>

#include <algorithm>
#include <array>
#include <cmath>
#include <csetjmp>
#include <cstdio>  // before jpeglib.h, which uses FILE
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <sys/mman.h>
#include <vector>

#include <jerror.h>
#include <jpeglib.h>

namespace quenlo::pictures::jpeg {
namespace {

// A slab is a huge page, so that a fresh one costs one fault, not 512.
constexpr size_t kSlabBytes = size_t(2) << 20;
// A row wider than this (a component over 16,000 pixels across) would leave
// much of a slab empty: its array is mapped whole, for itself.
constexpr size_t kMostSlabbedRow = kSlabBytes / 8;

void* mapped(size_t bytes) {
    void* at = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    return at == MAP_FAILED ? nullptr : at;
}

// A slab aligned to its size, where the kernel may back it by one huge page.
void* mappedSlab() {
    auto* wide = static_cast<char*>(mapped(2 * kSlabBytes));
    if (!wide) return nullptr;
    const auto start = reinterpret_cast<uintptr_t>(wide);
    const size_t head = (kSlabBytes - start % kSlabBytes) % kSlabBytes;
    if (head > 0) ::munmap(wide, head);
    ::munmap(wide + head + kSlabBytes, kSlabBytes - head);
    ::madvise(wide + head, kSlabBytes, MADV_HUGEPAGE);
    return wide + head;
}

// The slabs of every decoding, and those free for the next: a freed slab
// holds the link to the next free one in its first bytes.
class SlabStore {
public:
    struct Slab {
        char* at = nullptr;
        bool fresh = false;  // as mapped: zero
    };
    Slab take() {
        {
            const std::lock_guard lock(mutex_);
            if (free_) {
                char* slab = std::exchange(free_, *reinterpret_cast<char**>(free_));
                --freeCount_;
                ++usedCount_;
                return {slab, false};
            }
            ++usedCount_;
        }
        auto* slab = static_cast<char*>(mappedSlab());
        if (!slab) {
            const std::lock_guard lock(mutex_);
            --usedCount_;
        }
        return {slab, true};
    }
    void give(char* slab) {
        const std::lock_guard lock(mutex_);
        *reinterpret_cast<char**>(slab) = free_;
        free_ = slab;
        ++freeCount_;
        --usedCount_;
    }
    void unmapFree() {
        char* list = nullptr;
        {
            const std::lock_guard lock(mutex_);
            list = takeFree();
        }
        unmap(list);
    }
    void hold() {
        const std::lock_guard lock(mutex_);
        ++holds_;
    }
    void letGo() {
        char* list = nullptr;
        {
            const std::lock_guard lock(mutex_);
            if (--holds_ == 0) list = takeFree();
        }
        unmap(list);
    }
    CoefficientSlabs counts() {
        const std::lock_guard lock(mutex_);
        return {qint64(usedCount_ * kSlabBytes), qint64(freeCount_ * kSlabBytes)};
    }

private:
    char* takeFree() {
        freeCount_ = 0;
        return std::exchange(free_, nullptr);
    }
    static void unmap(char* list) {
        while (list) ::munmap(std::exchange(list, *reinterpret_cast<char**>(list)), kSlabBytes);
    }

    std::mutex mutex_;
    char* free_ = nullptr;
    size_t freeCount_ = 0, usedCount_ = 0;
    int holds_ = 0;
};

SlabStore& slabs() {
    static SlabStore* store = new SlabStore;  // never deleted: a picture thread may outlive every static
    return *store;
}

// One whole coefficient array, in memory: libjpeg's virtual array without a backing store.
struct Coefficients {
    JBLOCKARRAY rows = nullptr;
    JDIMENSION width = 0, height = 0;  // blocks across, rows of blocks
    bool zeroed = false;               // must start as zeros
};

constexpr int kMostArrays = MAX_COMPONENTS;
constexpr size_t kInputBytes = size_t(64) << 10;

// One decoding: its libjpeg state, its input read from the runs, and the
// slabs its coefficients hold. libjpeg calls back through `client_data`.
struct Decoder {
    Decoder(ByteSource& source, const Pieces& runs) : input(source, runs) {}
    ~Decoder() {
        jpeg_destroy_decompress(&info);
        giveBackArrays();
    }
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;

    static Decoder& of(j_common_ptr c) { return *static_cast<Decoder*>(c->client_data); }
    static Decoder& of(j_decompress_ptr c) { return *static_cast<Decoder*>(c->client_data); }

    bool run(QImage& image, QSize scaledSize);
    void hookMemory();
    void giveBackArrays() {
        for (char* slab : held) slabs().give(slab);
        held.clear();
        for (const auto& [at, bytes] : ownMaps) ::munmap(at, bytes);
        ownMaps.clear();
        arrayCount = 0;
        slab = nullptr;
        slabUsed = 0;
    }
    // The rows of `c` laid in slabs, or false where no memory is left.
    bool realize(Coefficients& c);

    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    std::jmp_buf failed{};
    jpeg_source_mgr source{};

    RunReader input;
    qint64 read = 0;  // of the runs' stream, how far
    std::unique_ptr<JOCTET[]> buffer = std::make_unique<JOCTET[]>(kInputBytes);

    std::array<Coefficients, kMostArrays> arrays{};
    int arrayCount = 0;
    std::vector<char*> held;                          // slabs taken
    std::vector<std::pair<void*, size_t>> ownMaps;  // arrays too wide for slabs
    char* slab = nullptr;                            // the one being filled
    size_t slabUsed = 0;
    bool slabFresh = false;
    QByteArray profile;

    // libjpeg's own methods, called for all but the coefficient arrays.
    void (*poolFree)(j_common_ptr, int) = nullptr;
    void (*destruct)(j_common_ptr) = nullptr;
    void (*realizeOthers)(j_common_ptr) = nullptr;
};

[[noreturn]] void fail(j_common_ptr c, int code) {
    c->err->msg_code = code;
    (*c->err->error_exit)(c);
    std::abort();  // error_exit never returns
}

extern "C" {

void jumpBack(j_common_ptr c) { std::longjmp(Decoder::of(c).failed, 1); }

// libjpeg's warnings of a damaged file are not the clerk's to read: what it decodes is printed.
void quiet(j_common_ptr) {}

void startInput(j_decompress_ptr) {}

boolean fillInput(j_decompress_ptr c) {
    Decoder& d = Decoder::of(c);
    const qint64 got = d.input.read(d.read, reinterpret_cast<char*>(d.buffer.get()), qint64(kInputBytes));
    // A file cut short, unreadable or changed meanwhile: no picture, never one of bytes that are not its own.
    if (got < 0) fail(reinterpret_cast<j_common_ptr>(c), JERR_FILE_READ);
    d.read += got;
    d.source.next_input_byte = d.buffer.get();
    d.source.bytes_in_buffer = size_t(got);
    if (got == 0) {
        // Runs that end before the picture does: an end marker, as libjpeg's own readers insert one.
        d.buffer[0] = 0xFF;
        d.buffer[1] = JPEG_EOI;
        d.source.bytes_in_buffer = 2;
    }
    return TRUE;
}

void skipInput(j_decompress_ptr c, long count) {
    Decoder& d = Decoder::of(c);
    while (count > 0) {
        if (count <= long(d.source.bytes_in_buffer)) {
            d.source.next_input_byte += count;
            d.source.bytes_in_buffer -= size_t(count);
            return;
        }
        count -= long(d.source.bytes_in_buffer);
        d.source.bytes_in_buffer = 0;
        fillInput(c);
    }
}

void endInput(j_decompress_ptr) {}

jvirt_barray_ptr requestArray(j_common_ptr c, int pool, boolean preZero, JDIMENSION width, JDIMENSION height, JDIMENSION) {
    Decoder& d = Decoder::of(c);
    if (pool != JPOOL_IMAGE || d.arrayCount >= kMostArrays) fail(c, JERR_BAD_POOL_ID);
    Coefficients& array = d.arrays[size_t(d.arrayCount++)];
    array = Coefficients{nullptr, width, height, preZero != FALSE};
    return reinterpret_cast<jvirt_barray_ptr>(&array);
}

void realizeArrays(j_common_ptr c) {
    Decoder& d = Decoder::of(c);
    (*d.realizeOthers)(c);
    for (int k = 0; k < d.arrayCount; ++k)
        if (!d.arrays[size_t(k)].rows && !d.realize(d.arrays[size_t(k)])) fail(c, JERR_OUT_OF_MEMORY);
}

JBLOCKARRAY accessArray(j_common_ptr c, jvirt_barray_ptr handle, JDIMENSION start, JDIMENSION count, boolean) {
    const auto* array = reinterpret_cast<const Coefficients*>(handle);
    if (!array->rows || start + count > array->height) fail(c, JERR_BAD_VIRTUAL_ACCESS);
    return array->rows + start;
}

void freePool(j_common_ptr c, int pool) {
    Decoder& d = Decoder::of(c);
    if (pool == JPOOL_IMAGE) d.giveBackArrays();
    (*d.poolFree)(c, pool);
}

void destroy(j_common_ptr c) {
    Decoder& d = Decoder::of(c);
    d.giveBackArrays();
    (*d.destruct)(c);
}

}  // extern "C"

void Decoder::hookMemory() {
    jpeg_memory_mgr& mem = *info.mem;
    poolFree = mem.free_pool;
    destruct = mem.self_destruct;
    realizeOthers = mem.realize_virt_arrays;
    mem.request_virt_barray = requestArray;
    mem.realize_virt_arrays = realizeArrays;
    mem.access_virt_barray = accessArray;
    mem.free_pool = freePool;
    mem.self_destruct = destroy;
}

// Room for one more, or false: called back from libjpeg, nothing may throw through it.
template <typename T>
bool reserved(std::vector<T>& v) {
    try {
        v.reserve(v.size() + 1);
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

bool Decoder::realize(Coefficients& c) {
    const size_t rowBytes = size_t(c.width) * sizeof(JBLOCK);
    auto** rows = static_cast<JBLOCKROW*>(
        (*info.mem->alloc_small)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE, std::max<size_t>(c.height, 1) * sizeof(JBLOCKROW)));
    if (rowBytes > kMostSlabbedRow) {
        const size_t bytes = rowBytes * c.height;
        if (!reserved(ownMaps)) return false;
        void* at = bytes > 0 ? mapped(bytes) : nullptr;
        if (bytes > 0 && !at) return false;
        ownMaps.emplace_back(at, bytes);
        for (JDIMENSION r = 0; r < c.height; ++r) rows[r] = reinterpret_cast<JBLOCKROW>(static_cast<char*>(at) + r * rowBytes);
    } else {
        for (JDIMENSION r = 0; r < c.height; ++r) {
            if (!slab || slabUsed + rowBytes > kSlabBytes) {
                if (!reserved(held)) return false;
                const SlabStore::Slab next = slabs().take();
                if (!next.at) return false;
                held.push_back(next.at);
                slab = next.at;
                slabFresh = next.fresh;
                slabUsed = 0;
            }
            rows[r] = reinterpret_cast<JBLOCKROW>(slab + slabUsed);
            if (c.zeroed && !slabFresh) std::memset(rows[r], 0, rowBytes);
            slabUsed += rowBytes;
        }
    }
    c.rows = rows;
    return true;
}

// The ICC profile its APP2 segments carry as libjpeg reads it: their
// contents after the name, number and count, joined by their numbers; none
// where the chunks disagree on their count, a number repeats, is 0 or beyond
// the count, or one is missing. Its own bytes, whether Qt can read them or not.
QByteArray profileOf(jpeg_decompress_struct& info) {
    JOCTET* data = nullptr;
    unsigned int length = 0;
    if (!jpeg_read_icc_profile(&info, &data, &length)) return QByteArray();
    QByteArray profile(reinterpret_cast<const char*>(data), qsizetype(length));
    std::free(data);
    return profile;
}

// No C++ object with a destructor is made between the jump's setting and
// any call that may jump back to it: only `image`, which is the caller's.
bool Decoder::run(QImage& image, QSize scaledSize) {
    info.err = jpeg_std_error(&errors);
    errors.error_exit = jumpBack;
    errors.output_message = quiet;
    info.client_data = this;
    if (setjmp(failed)) return false;
    jpeg_create_decompress(&info);  // keeps `client_data`
    hookMemory();
    source.init_source = startInput;
    source.fill_input_buffer = fillInput;
    source.skip_input_data = skipInput;
    source.resync_to_restart = jpeg_resync_to_restart;
    source.term_source = endInput;
    info.src = &source;
    jpeg_save_markers(&info, JPEG_APP0 + 2, 0xFFFF);
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK) return false;
    // Read before the saved segments go with the decoding's end.
    profile = profileOf(info);

    if (scaledSize.isValid() && !scaledSize.isEmpty() && info.image_width && info.image_height) {
        const double f = std::min(double(info.image_width) / scaledSize.width(), double(info.image_height) / scaledSize.height());
        info.scale_num = JDIMENSION(std::clamp(int(std::ceil(8 / f)), 1, 8));
        info.scale_denom = 8;
    }
    const J_COLOR_SPACE space = info.out_color_space;
    if (space != JCS_GRAYSCALE && space != JCS_CMYK && space != JCS_RGB) return false;
    const bool cmyk = space == JCS_CMYK;
    // Its pixels written straight into the image's rows, as Qt's 32-bit RGB lays them out.
    if (space == JCS_RGB) info.out_color_space = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRX : JCS_EXT_XRGB;
    jpeg_calc_output_dimensions(&info);
    const QSize size(int(info.output_width), int(info.output_height));
    if (!QImageIOHandler::allocateImage(size, space == JCS_GRAYSCALE ? QImage::Format_Grayscale8 : QImage::Format_RGB32, &image))
        return false;

    JSAMPARRAY cmykRow = cmyk ? (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE, info.output_width * 4, 1)
                              : nullptr;
    jpeg_start_decompress(&info);
    while (info.output_scanline < info.output_height) {
        const int y = int(info.output_scanline);
        if (!cmyk) {
            JSAMPROW row = image.scanLine(y);
            jpeg_read_scanlines(&info, &row, 1);
            continue;
        }
        jpeg_read_scanlines(&info, cmykRow, 1);
        // As stored by Adobe's programs, inverted: each ink's share of the black.
        const JSAMPLE* in = cmykRow[0];
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x, in += 4) {
            const int k = in[3];
            out[x] = qRgb(k * in[0] / 255, k * in[1] / 255, k * in[2] / 255);
        }
    }
    jpeg_finish_decompress(&info);
    // Its end marker may come before the last byte its reader checks the file at.
    if (!input.unchanged()) return false;
    if (info.density_unit == 1) {
        image.setDotsPerMeterX(int(100. * info.X_density / 2.54));
        image.setDotsPerMeterY(int(100. * info.Y_density / 2.54));
    } else if (info.density_unit == 2) {
        image.setDotsPerMeterX(int(100. * info.X_density));
        image.setDotsPerMeterY(int(100. * info.Y_density));
    }
    return true;
}

}  // namespace

QImage decode(ByteSource& source, const Pieces& runs, QSize scaledSize, QByteArray* profile) {
    QImage image;
    QByteArray iccProfile;
    {
        const SlabHold hold;  // let go after the decoder has given its slabs back
        Decoder decoder(source, runs);
        if (!decoder.run(image, scaledSize)) return QImage();
        iccProfile = std::move(decoder.profile);
    }
    if (scaledSize.isValid() && !scaledSize.isEmpty() && scaledSize != image.size())
        image = image.scaled(scaledSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (!iccProfile.isEmpty()) {
        // As Qt's reader gives it: only where Qt can read it.
        if (const QColorSpace colourSpace = QColorSpace::fromIccProfile(iccProfile); colourSpace.isValid()) image.setColorSpace(colourSpace);
    }
    if (profile) *profile = std::move(iccProfile);
    return image;
}

void giveBackFreeCoefficients() { slabs().unmapFree(); }

SlabHold::SlabHold() noexcept { slabs().hold(); }
SlabHold::SlabHold(const SlabHold&) noexcept { slabs().hold(); }
SlabHold::~SlabHold() { slabs().letGo(); }

CoefficientSlabs coefficientSlabs() { return slabs().counts(); }

}  // namespace quenlo::pictures::jpeg
