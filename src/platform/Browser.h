#pragma once

#include <QString>

namespace korvi::platform {

/// The device's web browser.
class Browser {
public:
    virtual ~Browser() = default;
    /// Only http and https addresses are opened.
    virtual void open(const QString& url);
};

Browser& browser();

} // namespace korvi::platform
