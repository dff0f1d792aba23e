/*
 * Wraps Tcl values and interpreters for C++. Obj owns one reference on a Tcl_Obj and converts text
 * through Utf8 at each crossing. Interp runs commands as word lists and copies out the
 * interpreter's result. A non-OK status becomes Error, whose text is flattened to one line.
 */
#include "tcl_interp.h"

#include <algorithm>
#include <vector>

#include "dstring.h"

namespace tcl {

namespace {

// Tcl keeps text in a form of its own: a character beyond the Basic
// Multilingual Plane as two surrogates of three bytes each, NUL as two
// bytes. Text crossing into C++ is converted to standard UTF-8 and back, so
// that paths and file contents hold the bytes the user picked or typed.
class Utf8 {
public:
    // Each Utf8 serves one conversion, made as a temporary, because its DString may be filled only
    // once.
    Utf8() : encoding_(Tcl_GetEncoding(nullptr, "utf-8")) {}
    Utf8(const Utf8&) = delete;
    Utf8& operator=(const Utf8&) = delete;
    ~Utf8() { Tcl_FreeEncoding(encoding_); }

    Tcl_Obj* to_tcl(std::string_view text)
    {
        // Tcl_NewStringObj copies the converted bytes, so the DString can be freed when the
        // temporary Utf8 goes.
        Tcl_ExternalToUtfDString(encoding_, text.data(), static_cast<int>(text.size()), converted_.get());
        const std::string_view internal = converted_.view();
        return Tcl_NewStringObj(internal.data(), static_cast<int>(internal.size()));
    }

    std::string from_tcl(const char* text, int length)
    {
        Tcl_UtfToExternalDString(encoding_, text, length, converted_.get());
        return std::string(converted_.view());
    }

private:
    Tcl_Encoding encoding_;
    DString converted_;
};

// Each CR and LF becomes a blank on its own: "a\r\nb" turns into "a  b".
std::string one_line(std::string text)
{
    std::replace_if(text.begin(), text.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
    return text;
}

}  // namespace

Error::Error(std::string description) : std::runtime_error(one_line(std::move(description))) {}

// Tcl_New*Obj values start with no references, so this increment makes the Obj their only owner;
// the destructor's decrement then frees them.
Obj::Obj(Tcl_Obj* value) : obj_(value)
{
    Tcl_IncrRefCount(obj_);
}

Obj::Obj(std::string_view text) : Obj(Utf8().to_tcl(text)) {}

Obj::Obj(int value) : Obj(Tcl_NewIntObj(value)) {}

Obj::Obj(double value) : Obj(Tcl_NewDoubleObj(value)) {}

Obj Obj::list(std::initializer_list<Obj> elements)
{
    std::vector<Tcl_Obj*> raw;
    for (const Obj& element : elements)
        raw.push_back(element.get());
    return Obj(Tcl_NewListObj(static_cast<int>(raw.size()), raw.data()));
}

Obj Obj::boolean(bool value)
{
    return Obj(Tcl_NewBooleanObj(value));
}

Obj Obj::share(Tcl_Obj* value)
{
    return Obj(value);
}

Obj::Obj(const Obj& other) : Obj(other.obj_) {}

// Incrementing before decrementing keeps self-assignment from freeing the value it is about to
// store.
Obj& Obj::operator=(const Obj& other)
{
    Tcl_IncrRefCount(other.obj_);
    Tcl_DecrRefCount(obj_);
    obj_ = other.obj_;
    return *this;
}

Obj::~Obj()
{
    Tcl_DecrRefCount(obj_);
}

std::string Obj::str() const
{
    int length = 0;
    const char* text = Tcl_GetStringFromObj(obj_, &length);
    // Tcl's internal form is converted back, so a NUL or a character beyond the BMP comes out as
    // standard UTF-8.
    return Utf8().from_tcl(text, length);
}

Obj path(const std::filesystem::path& p)
{
    // u8string yields UTF-8 on every platform; its char8_t bytes are reinterpreted as char for the
    // text constructor.
    const std::u8string text = p.u8string();
    return Obj(std::string_view(reinterpret_cast<const char*>(text.data()), text.size()));
}

Obj Interp::eval(std::initializer_list<Obj> words) const
{
    return eval(std::span<const Obj>(words.begin(), words.size()));
}

Obj Interp::eval(std::span<const Obj> words) const
{
    std::vector<Tcl_Obj*> objv;
    for (const Obj& word : words)
        objv.push_back(word.get());
    check(Tcl_EvalObjv(raw_, static_cast<int>(objv.size()), objv.data(), TCL_EVAL_GLOBAL));
    // The next evaluation replaces the interpreter's result, so the returned Obj takes its own
    // reference to keep it.
    return Obj::share(Tcl_GetObjResult(raw_));
}

// The message is read into a std::string before the throw, while the result still holds it.
void Interp::check(int status) const
{
    if (status != TCL_OK)
        throw Error(Obj::share(Tcl_GetObjResult(raw_)).str());
}

void Interp::set_global(const std::string& name, const Obj& value) const
{
    // TCL_LEAVE_ERR_MSG puts the failure's description into the interpreter's result, which is
    // then thrown.
    if (Tcl_SetVar2Ex(raw_, name.c_str(), nullptr, value.get(), TCL_GLOBAL_ONLY | TCL_LEAVE_ERR_MSG) == nullptr)
        throw Error(Obj::share(Tcl_GetObjResult(raw_)).str());
}

// Tcl_CreateInterp's result is checked after Interp has stored it; the throw leaves no interpreter
// to delete.
OwnedInterp::OwnedInterp() : Interp(Tcl_CreateInterp())
{
    if (raw() == nullptr)
        throw Error("cannot create a Tcl interpreter");
}

OwnedInterp::~OwnedInterp()
{
    Tcl_DeleteInterp(raw());
}

void find_executable(const char* argv0)
{
    Tcl_FindExecutable(argv0);
}

}  // namespace tcl
