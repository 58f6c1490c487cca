#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>

// Asks the question on a thread of its own and waits for its answer for no
// longer than the limit: a question that waits on a share that does not
// answer holds only that thread, which is left to it. Nothing when no answer
// came in time. Asks on the calling thread when no thread can be had.
template <class Answer>
std::optional<Answer> answerWithin(std::function<Answer()> question, std::chrono::milliseconds limit)
{
    struct Asked
    {
        std::mutex lock;
        std::condition_variable answered;
        std::optional<Answer> answer;
    };
    const auto asked = std::make_shared<Asked>();
    const auto ask = [asked, question = std::move(question)] {
        Answer answer = question();
        const std::lock_guard<std::mutex> hold(asked->lock);
        asked->answer = std::move(answer);
        asked->answered.notify_all();
    };
    try {
        std::thread(ask).detach();
    } catch (const std::system_error&) {
        ask();
    }
    std::unique_lock<std::mutex> hold(asked->lock);
    asked->answered.wait_for(hold, limit, [&asked] { return asked->answer.has_value(); });
    return asked->answer;
}
