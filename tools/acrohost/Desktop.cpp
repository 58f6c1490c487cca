/*
 * Records alerts and web addresses in two lists under one mutex and hands them out as copies, so a
 * caller can go through a list while other threads add to it.
 */
#include "tools/acrohost/Desktop.h"

#include <iostream>

namespace acrohost {
namespace {

std::string oneLine(std::string text)
{
    // The search resumes two characters on, past the backslash and the n just put in for the one
    // line break.
    for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 2))
        text.replace(at, 1, "\\n");
    return text;
}

} // namespace

std::string alertLine(const Alert& alert)
{
    return "alert: " + oneLine(alert.title) + ": " + oneLine(alert.text);
}

void Desktop::alert(const std::string& title, const std::string& text)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_alerts.push_back({title, text});
    // Written while the lock is held, so alerts from two threads come out whole and in the order
    // of the list.
    std::cerr << alertLine(m_alerts.back()) << std::endl;
}

void Desktop::openURL(const std::string& url)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_urls.push_back(url);
}

std::vector<Alert> Desktop::alerts() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_alerts;
}

std::vector<std::string> Desktop::openedURLs() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_urls;
}

} // namespace acrohost
