#pragma once

#include <QString>
#include <functional>

// The choice of the participant download file. Tests put their own chooser in place, so that
// no file dialog ever waits for an operator.
namespace federation {

struct FileChoice {
    QString title;
    QString label;   // beside the file name
    QString filter;  // e.g. "*.xml"
};

// The chosen path, or empty when the operator cancels.
using FileChooser = std::function<QString(const FileChoice&)>;

// The chooser in use: a file-open dialog unless another one is installed.
const FileChooser& fileChooser();
// Puts a chooser in place (empty: the dialog again) and returns the one before.
FileChooser installFileChooser(FileChooser chooser);

// Installs a chooser for its lifetime and puts the previous one back.
class ScopedFileChooser {
  public:
    explicit ScopedFileChooser(FileChooser chooser)
        : previous_(installFileChooser(std::move(chooser))) {}
    ~ScopedFileChooser() { installFileChooser(std::move(previous_)); }
    ScopedFileChooser(const ScopedFileChooser&) = delete;
    ScopedFileChooser& operator=(const ScopedFileChooser&) = delete;

  private:
    FileChooser previous_;
};

}  // namespace federation
