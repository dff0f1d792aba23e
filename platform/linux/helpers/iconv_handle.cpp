/*
 * Owns an iconv descriptor opened from target and source names and closed on destruction. convert
 * feeds a whole input through a 4096-byte buffer and appends each filled part to out. It stops at
 * the first error or inexact conversion and reports the offset where it stopped.
 */
#include "linux/helpers/iconv_handle.h"

#include <cerrno>
#include <stdexcept>

namespace platform {

IconvHandle::IconvHandle(const char* to, const char* from) : cd_(iconv_open(to, from))
{
    if (cd_ == reinterpret_cast<iconv_t>(-1))
        throw std::invalid_argument(std::string("unknown character set: ") + from + " or " + to);
}

IconvHandle::~IconvHandle()
{
    iconv_close(cd_);
}

bool IconvHandle::convert(std::string_view in, std::string& out, std::size_t* stopped_at, bool resume)
{
    // Without resume, the shift state is reset. With resume, a conversion continues from the state
    // the last call left.
    if (!resume)
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    char* src = const_cast<char*>(in.data());
    std::size_t src_left = in.size();
    char buffer[4096];
    while (src_left > 0) {
        char* dst = buffer;
        std::size_t dst_left = sizeof buffer;
        const std::size_t rc = iconv(cd_, &src, &src_left, &dst, &dst_left);
        out.append(buffer, static_cast<std::size_t>(dst - buffer));
        // A positive count means characters were converted inexactly:
        // strict conversion treats that as a failure too.
        const bool failed = rc == static_cast<std::size_t>(-1) ? errno != E2BIG : rc > 0;
        if (failed) {
            if (stopped_at)
                *stopped_at = static_cast<std::size_t>(src - in.data());
            return false;
        }
    }
    char* dst = buffer;
    std::size_t dst_left = sizeof buffer;
    iconv(cd_, nullptr, nullptr, &dst, &dst_left);  // end any shift state
    out.append(buffer, static_cast<std::size_t>(dst - buffer));
    return true;
}

}  // namespace platform
