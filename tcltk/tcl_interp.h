// A thin C++ face on the Tcl C API: reference-counted values holding
// standard UTF-8 text, commands evaluated as lists of words (never as pasted
// script text), and C++ functions registered as Tcl commands.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tcl.h>

namespace tcl {

// A failure of Tcl or Tk; its description is one line (the interpreter's
// result, with line ends turned into blanks).
class Error : public std::runtime_error {
public:
    explicit Error(std::string description);
};

// One Tcl value, holding a reference for as long as it lives. Text goes in
// and comes out as standard UTF-8, NUL and characters beyond the Basic
// Multilingual Plane included.
class Obj {
public:
    Obj(std::string_view text);
    Obj(const char* text) : Obj(std::string_view(text)) {}
    Obj(const std::string& text) : Obj(std::string_view(text)) {}
    Obj(int value);
    Obj(double value);
    static Obj list(std::initializer_list<Obj> elements);
    static Obj boolean(bool value);
    // Takes a new reference to an existing value.
    static Obj share(Tcl_Obj* value);

    Obj(const Obj& other);
    Obj& operator=(const Obj& other);
    ~Obj();

    Tcl_Obj* get() const { return obj_; }
    std::string str() const;

private:
    explicit Obj(Tcl_Obj* value);
    Tcl_Obj* obj_;
};

// A UTF-8 path as Tcl wants it.
Obj path(const std::filesystem::path& p);

// Arguments of a command as Tcl hands them over, the command name first.
using Args = std::span<Tcl_Obj* const>;

// A non-owning handle on an interpreter.
class Interp {
public:
    explicit Interp(Tcl_Interp* raw) : raw_(raw) {}
    Tcl_Interp* raw() const { return raw_; }

    // Runs one command at global level; throws Error when it fails.
    Obj eval(std::initializer_list<Obj> words) const;
    Obj eval(std::span<const Obj> words) const;
    // Throws Error carrying the interpreter's result when status is not TCL_OK.
    void check(int status) const;
    void set_global(const std::string& name, const Obj& value) const;

    // Registers `Handler` as the command `name`; every call reaches it with
    // `data`, which must outlive the command. A C++ exception becomes a Tcl
    // error of the command.
    template <typename Data, void (*Handler)(Data&, Interp, Args)>
    void create_command(const std::string& name, Data& data) const
    {
        Tcl_CreateObjCommand(raw_, name.c_str(), &call<Data, Handler>, &data, nullptr);
    }

private:
    template <typename Data, void (*Handler)(Data&, Interp, Args)>
    static int call(ClientData data, Tcl_Interp* raw, int objc, Tcl_Obj* const objv[])
    {
        try {
            Tcl_ResetResult(raw);
            Handler(*static_cast<Data*>(data), Interp(raw), Args(objv, static_cast<std::size_t>(objc)));
            return TCL_OK;
        } catch (const std::exception& failure) {
            Tcl_SetObjResult(raw, Tcl_NewStringObj(failure.what(), -1));
            return TCL_ERROR;
        }
    }

    Tcl_Interp* raw_;
};

// An interpreter that lives exactly as long as this object.
class OwnedInterp : public Interp {
public:
    OwnedInterp();
    OwnedInterp(const OwnedInterp&) = delete;
    OwnedInterp& operator=(const OwnedInterp&) = delete;
    ~OwnedInterp();
};

// Tells Tcl where the running program is, once, before any interpreter;
// it finds its encodings from there.
void find_executable(const char* argv0);

}  // namespace tcl
