// A printer that is a device (/dev/usb/lp0) or a plain file: every printout is appended,
// and printed as it goes, in blocks of up to 64 KiB. The device is opened at the first
// write of a printout and closed at its end, so that a printer switched on between two
// printouts is found, and a missing one is reported as not ready (24) when there is
// something to print, not when the program starts. A device that takes no bytes for the
// printer timeout is not ready (24) as well.
//
// When a block cannot be sent, the bytes that did not go out are kept. The caller sends
// the piece it was writing again once the printer answers (its printing step): that
// piece is already held, so the same bytes are not taken twice and printing goes on with
// what had not gone out, every byte once. At the end of the printout the rest is sent;
// a failure there asks the operator (the answer set with setNotReadyAnswer) and goes on
// with what had not gone out.
#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "platform/printer.h"
#include "platform/printer_timeout.h"

namespace kv {

class FilePrinter : public Printer {
public:
    explicit FilePrinter(std::string path, std::chrono::milliseconds timeout = DefaultPrinterTimeout);
    ~FilePrinter() override;
    FilePrinter(const FilePrinter&) = delete;
    FilePrinter& operator=(const FilePrinter&) = delete;

    void write(std::string_view bytes) override;
    void endJob() override;
    void discardJob() override;
    bool jobOpen() const override { return fd_ >= 0 || !held_.empty(); }
    void setNotReadyAnswer(NotReadyAnswer answer) override { answer_ = std::move(answer); }

    static constexpr std::size_t BlockSize = 64 * 1024;

private:
    void openForJob();
    // Sends the rest and closes the device; raises when that fails.
    void finishJob();
    // Sends what is held; on failure keeps what did not go out, notes `piece` as the
    // piece that failed, closes the device and raises.
    void sendHeld(std::string_view piece);
    void closeDevice();
    std::string path_;
    std::chrono::milliseconds timeout_;
    std::string held_;
    std::optional<std::string> failedPiece_;
    NotReadyAnswer answer_;
    int fd_ = -1;
};

}  // namespace kv
