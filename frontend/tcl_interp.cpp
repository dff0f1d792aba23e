/*
 * Wraps Tcl objects and interpreters. Each Obj holds one reference to its Tcl_Obj for as long as
 * it lives, so copies share one object. Interp::eval turns its Obj words into an argument vector
 * and runs them as one command at global level. A status other than TCL_OK is thrown as an Error
 * carrying the interpreter's result text, and a success returns that result as a shared Obj.
 */
#include "tcl_interp.h"

#include <vector>

namespace tcl {

// A new object from Tcl_New*Obj starts with no references, so this increment is what keeps it
// alive until the matching decrement in the destructor.
Obj::Obj(Tcl_Obj* value) : obj_(value)
{
    Tcl_IncrRefCount(obj_);
}

Obj::Obj(std::string_view text)
    : Obj(Tcl_NewStringObj(text.data(), static_cast<int>(text.size())))
{
}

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

Obj& Obj::operator=(const Obj& other)
{
    // Incrementing before decrementing matters on self-assignment: the count never reaches zero,
    // so the object is not freed while it is still being taken.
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
    // The length is taken along with the text, so a string holding a NUL byte is copied whole.
    const char* text = Tcl_GetStringFromObj(obj_, &length);
    return std::string(text, static_cast<std::size_t>(length));
}

Obj path(const std::filesystem::path& p)
{
    // The path is passed as its UTF-8 bytes, whatever the system's native encoding.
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
    // The interpreter's result object is replaced by the next evaluation, so the Obj takes a
    // reference of its own to it.
    return Obj::share(Tcl_GetObjResult(raw_));
}

void Interp::check(int status) const
{
    if (status != TCL_OK)
        throw Error(Tcl_GetStringResult(raw_));
}

void Interp::set_global(const std::string& name, const Obj& value) const
{
    if (Tcl_SetVar2Ex(raw_, name.c_str(), nullptr, value.get(), TCL_GLOBAL_ONLY | TCL_LEAVE_ERR_MSG) == nullptr)
        throw Error(Tcl_GetStringResult(raw_));
}

OwnedInterp::OwnedInterp() : Interp(Tcl_CreateInterp())
{
    // A null interpreter from Tcl_CreateInterp is reported as an Error.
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
