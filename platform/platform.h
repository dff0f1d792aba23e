// The small layer between Tovrin's two programs and the operating system.
// One header; what it does alike on every system in the files beside it, and
// one implementation per operating system in platform/linux and
// platform/windows, the same file names in both. Text crossing this header
// is UTF-8.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// ---- process start-up -------------------------------------------------

// Opens each of standard input, output and error that the process was
// started without on the null device, so that later writes cannot land in
// an unrelated file that happens to get descriptor 0, 1 or 2.
void open_missing_standard_streams();

// The folder holding the running executable, symbolic links resolved.
std::filesystem::path program_folder();

// Starts the update checker from the sub-folder TovrinUpdatingSystem of the
// current directory, with that folder as its working directory; does not
// wait for it and ignores every outcome.
void launch_update_checker();

// Makes the process system-DPI aware. Throws std::runtime_error when the
// system lacks the means to do so.
void make_process_dpi_aware();

// The folder that holds the Tcl and Tk script libraries shipped beside the
// programs (with sub-folders tcl8.6 and tk8.6), or nothing where the system
// provides them.
std::optional<std::filesystem::path> bundled_script_library();

// ---- text in the system's ANSI code page --------------------------------

// The name of the code page (Windows) or locale character set (Linux) that
// text files are written and read in.
std::string ansi_charset_name();

// Converts UTF-8 text to the ANSI code page. Throws std::runtime_error
// naming the first character the code page cannot hold; nothing partial is
// returned.
std::string encode_ansi(std::string_view utf8);

// Converts bytes in the ANSI code page to UTF-8. Throws std::runtime_error
// on a byte sequence that the code page does not define.
std::string decode_ansi(std::string_view bytes);

// Converts bytes in the named character set (an IANA name such as
// "utf-8" or "iso-8859-1", any case) to UTF-8; every byte sequence that does
// not decode becomes U+FFFD. Throws std::invalid_argument when the character
// set is unknown.
std::string decode_charset_lenient(std::string_view bytes, std::string_view charset);

// ---- files ----------------------------------------------------------------

// An open file; closed by close() or, failures ignored, by the destructor.
// Paths are UTF-8 text; "\" separates components on every system.
class File {
public:
    static File create_or_truncate(std::string_view path);
    static File open_for_reading(std::string_view path);

    File(File&& other) noexcept;
    File& operator=(File&& other) noexcept;
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    ~File();

    // Writes all bytes, in one write as far as the system allows.
    void write_all(std::string_view bytes);
    // Reads from the current position to the end.
    std::string read_all();
    // Closes the file; throws when the system reports a failure (the file
    // is closed all the same).
    void close();

private:
    File(std::intptr_t handle, std::string path);
    std::intptr_t handle_;
    std::string path_;
};

// ---- other programs ---------------------------------------------------------

// Starts a batch file in a new console window, without waiting for it.
// When the system has no means to run it, nothing starts and nothing is
// reported.
void start_batch_file(std::string_view path);

// Asks the default web browser to open an address. Whether a browser could
// be started is not reported.
void open_in_browser(std::string_view address);

}  // namespace platform
