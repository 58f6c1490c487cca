#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace acrohost {

struct Alert
{
    std::string title;
    std::string text;
};

// What the host shows outside its windows, kept for its report: the alerts,
// each also written to standard error as its alertLine, and the web addresses
// it was asked to open, which it opens none of. Any thread may use it.
class Desktop
{
public:
    void alert(const std::string& title, const std::string& text);
    void openURL(const std::string& url);

    std::vector<Alert> alerts() const;
    std::vector<std::string> openedURLs() const;

private:
    mutable std::mutex m_mutex;
    std::vector<Alert> m_alerts;
    std::vector<std::string> m_urls;
};

// "alert: <title>: <text>" on one line, line breaks written as "\n".
std::string alertLine(const Alert& alert);

// The running host's desktop, on any thread; empty when no host runs.
std::shared_ptr<Desktop> runningDesktop();

} // namespace acrohost
