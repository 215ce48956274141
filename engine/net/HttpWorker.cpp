/*
 * One thread loads libcurl, then loops: take new jobs, drive the transfers, deliver the finished
 * ones, sleep in poll. Other threads only append to incoming_ under the mutex and wake the poll,
 * so the easy handles stay on the worker thread. The state leaves Loading once and decides who
 * answers a job: the loop when Ready, Run for jobs that were waiting when loading failed, and
 * Enqueue itself for later ones.
 */
#include "engine/net/HttpWorker.h"

#include <cstring>
#include <string_view>
#include <utility>

namespace engine {

namespace {

// How long the worker sleeps in one poll when nothing happens; Enqueue and shutdown wake it.
constexpr int kIdlePollMilliseconds = 1000;

}  // namespace

// One running GET and the owner of its easy handle. It lives on the heap because curl holds raw
// pointers to it and to errorText, so its address must not change while the transfer runs.
struct HttpWorker::Transfer {
    const CurlLibrary* curl = nullptr;
    std::uint64_t id = 0;
    CURL* easy = nullptr;
    std::size_t limit = 0;
    bool tooLarge = false;
    std::vector<std::uint8_t> body;
    char errorText[CURL_ERROR_SIZE] = {};

    ~Transfer() {
        if (easy != nullptr) curl->easy_cleanup(easy);
    }

    // Curl's write callback, called for each piece of the body as it arrives; returning anything
    // but the number of bytes offered makes curl fail the transfer.
    static std::size_t Receive(char* data, std::size_t size, std::size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        const std::size_t bytes = size * count;
        // The body never exceeds the limit, so the subtraction cannot wrap, whereas adding the
        // sizes might. With a limit of 100 and 90 bytes held, 10 more fit and 11 are refused.
        if (bytes > transfer.limit - transfer.body.size()) {
            transfer.tooLarge = true;
            return 0;  // makes curl abort the transfer
        }
        transfer.body.insert(transfer.body.end(), data, data + bytes);
        return bytes;
    }
};

// The thread starts here and uses the other members at once, so thread_ has to stay the last one
// declared.
HttpWorker::HttpWorker(Deliver deliver, Loader load)
    : deliver_(std::move(deliver)), thread_([this, load = std::move(load)] { Run(load); }) {}

HttpWorker::~HttpWorker() {
    bool wake = false;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        // Before Ready there is no published multi handle to wake. A worker still loading finishes
        // that first, then sees stopping_ on entering Serve, so the join below waits for the load.
        wake = state_ == State::Ready;
    }
    if (wake) curl_->multi_wakeup(multi_);
    thread_.join();
    // Only after the join, when the worker can no longer be using the handle and Serve has taken
    // its transfers out.
    if (multi_ != nullptr) curl_->multi_cleanup(multi_);
}

void HttpWorker::Enqueue(std::uint64_t id, std::string url, const HttpSettings& settings) {
    State state = State::Loading;
    {
        std::lock_guard lock(mutex_);
        // The state is read under the same lock as the push, and acted on after unlocking so that
        // deliver_ never runs with the mutex held. After a failed load deliver_ runs on the
        // caller's thread.
        state = state_;
        if (state != State::Failed) incoming_.push_back(Job{id, std::move(url), settings});
    }
    if (state == State::Failed) deliver_(id, HttpResponse{0, {}, loadError_});
    // While the library loads, the worker takes the job once it is ready.
    if (state == State::Ready) curl_->multi_wakeup(multi_);
}

void HttpWorker::Run(const Loader& load) {
    std::string error;
    const CurlLibrary* curl = load(error);
    CURLM* multi = curl != nullptr ? curl->multi_init() : nullptr;
    if (curl != nullptr && multi == nullptr) error = "cannot create a transfer set";
    std::vector<Job> waiting;
    {
        std::lock_guard lock(mutex_);
        curl_ = curl;
        multi_ = multi;
        loadError_ = error;
        state_ = multi != nullptr ? State::Ready : State::Failed;
        // Taking the waiting jobs in the same locked section as the state change means each job is
        // answered once: it is either in this batch or its Enqueue sees Failed. When stopping,
        // they are dropped unanswered.
        if (state_ == State::Failed && !stopping_) waiting.swap(incoming_);
    }
    for (const Job& job : waiting) deliver_(job.id, HttpResponse{0, {}, error});
    if (multi != nullptr) Serve();
}

void HttpWorker::Serve() {
    for (;;) {
        std::vector<Job> jobs;
        {
            std::lock_guard lock(mutex_);
            if (stopping_) break;
            jobs.swap(incoming_);
        }
        for (Job& job : jobs) Begin(std::move(job));
        int running = 0;
        curl_->multi_perform(multi_, &running);
        CollectFinished();
        // Returns early on socket activity, a curl timer or a wakeup; otherwise the loop comes
        // round again after the idle time.
        curl_->multi_poll(multi_, nullptr, 0, kIdlePollMilliseconds, nullptr);
    }
    // Handles must leave the multi handle before clear() destroys the transfers, which cleans them
    // up. Nothing is delivered for these.
    for (const auto& entry : transfers_) curl_->multi_remove_handle(multi_, entry.first);
    transfers_.clear();
}

// Every early return delivers a response with status 0, and the unique_ptr then frees the easy
// handle.
void HttpWorker::Begin(Job job) {
    auto transfer = std::make_unique<Transfer>();
    transfer->curl = curl_;
    transfer->id = job.id;
    transfer->limit = job.settings.maxResponseBytes;
    transfer->easy = curl_->easy_init();
    CURL* easy = transfer->easy;
    if (easy == nullptr) {
        deliver_(job.id, HttpResponse{0, {}, "cannot create a transfer"});
        return;
    }

    CURLcode code = CURLE_OK;
    // Keeps the first failure and skips the options after it. easy_setopt is variadic, so each
    // value must already have the type curl reads, hence the 1L literals and the casts. Curl
    // copies the URL string, so the job need not outlive this call.
    const auto set = [&](CURLoption option, auto value) {
        if (code == CURLE_OK) code = curl_->easy_setopt(easy, option, value);
    };
    set(CURLOPT_ERRORBUFFER, transfer->errorText);
    set(CURLOPT_URL, job.url.c_str());
    set(CURLOPT_HTTPGET, 1L);
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, static_cast<long>(job.settings.maxRedirects));
    set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(job.settings.connectTimeout.count()));
    set(CURLOPT_TIMEOUT_MS, static_cast<long>(job.settings.totalTimeout.count()));
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(transfer->limit));
    set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    set(CURLOPT_WRITEDATA, transfer.get());
    if (code != CURLE_OK) {
        deliver_(job.id, HttpResponse{0, {}, curl_->easy_strerror(code)});
        return;
    }
    if (const CURLMcode added = curl_->multi_add_handle(multi_, easy); added != CURLM_OK) {
        deliver_(job.id, HttpResponse{0, {}, curl_->multi_strerror(added)});
        return;
    }
    // Keyed by the easy handle, since that is what curl's completion messages carry.
    transfers_.emplace(easy, std::move(transfer));
}

void HttpWorker::CollectFinished() {
    int left = 0;
    while (CURLMsg* message = curl_->multi_info_read(multi_, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        CURL* easy = message->easy_handle;
        // Copied out now because the message is no longer valid once its handle is removed.
        const CURLcode result = message->data.result;
        curl_->multi_remove_handle(multi_, easy);
        // The extracted node owns the transfer until the end of this pass, so the handle and
        // errorText can still be read below.
        auto node = transfers_.extract(easy);
        Transfer& transfer = *node.mapped();

        HttpResponse response;
        long status = 0;
        curl_->easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        response.status = static_cast<int>(status);
        // Tested before the general case because a refusal by Receive reaches us as a plain write
        // error. Curl's own size check can also end a transfer, by the length the server
        // announces.
        if (transfer.tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
            response.error = "response body larger than the limit of " +
                             std::to_string(transfer.limit) + " bytes";
        } else if (result != CURLE_OK) {
            response.error =
                transfer.errorText[0] != '\0' ? transfer.errorText : curl_->easy_strerror(result);
        } else {
            // An HTTP error still delivers its body: a 404 gives status 404, the text "HTTP status
            // 404" and the page that came with it.
            if (status < 200 || status >= 300)
                response.error = "HTTP status " + std::to_string(status);
            response.body = std::move(transfer.body);
        }
        deliver_(transfer.id, std::move(response));
    }
}

}  // namespace engine
