// RAII around an iconv conversion descriptor.
#pragma once

#include <iconv.h>
#include <string>
#include <string_view>

namespace platform {

class IconvHandle {
public:
    // Throws std::invalid_argument when iconv does not know one of the names.
    IconvHandle(const char* to, const char* from);
    ~IconvHandle();
    IconvHandle(const IconvHandle&) = delete;
    IconvHandle& operator=(const IconvHandle&) = delete;

    // Converts the whole input, appending to out. Returns false at the first
    // sequence that cannot be converted, leaving `stopped_at` (when given) at
    // its offset in the input and the conversion state as it was there, so
    // that a call with `resume` set can go on from a later offset (a byte
    // order learnt from a BOM, for instance, is kept).
    bool convert(std::string_view in, std::string& out, std::size_t* stopped_at = nullptr, bool resume = false);

private:
    iconv_t cd_;
};

}  // namespace platform
