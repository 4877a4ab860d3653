// A file's path.
#pragma once

#include <filesystem>
#include <string>

class DtFilename {
public:
    explicit DtFilename(std::string const& text = {}) : path_(text) {}

    /// The extension without its dot.
    std::string extension() const { return path_.extension().string().erase(0, 1); }
    void setExtension(std::string const& extension) { path_.replace_extension(extension); }

    /// Makes this the path of the given file inside this directory.
    void append(DtFilename const& file) { path_ /= file.path_.relative_path(); }

    bool exists() const
    {
        std::error_code unreadable;
        return std::filesystem::exists(path_, unreadable);
    }

    std::string string() const { return path_.string(); }

private:
    std::filesystem::path path_;
};
