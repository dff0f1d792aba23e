// Tcl's dynamic string, freed however the scope that made it is left. The
// calls that fill one (Tcl_ExternalToUtfDString and the like) start it
// afresh without freeing it: fill each one once.
#pragma once

#include <string_view>
#include <tcl.h>

namespace tcl {

class DString {
public:
    DString() { Tcl_DStringInit(&value_); }
    DString(const DString&) = delete;
    DString& operator=(const DString&) = delete;
    ~DString() { Tcl_DStringFree(&value_); }

    Tcl_DString* get() { return &value_; }
    std::string_view view() const
    {
        return {Tcl_DStringValue(&value_), static_cast<std::size_t>(Tcl_DStringLength(&value_))};
    }

private:
    Tcl_DString value_;
};

}  // namespace tcl
