/*
 * Runs the HTTP client against a server on this machine and checks what reaches the caller, and
 * when. A request runs in the background, its result waits in the engine's main-thread queue, and
 * a frame step delivers it; so the tests either pump frames until a request is done or wait
 * without stepping to look at the moment before delivery. Further cases cover failures,
 * coroutines, an engine destroyed with requests pending, and a certificate that must be refused.
 */
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/net/HttpClient.h"
#include "support/LocalHttpServer.h"
#include "support/TempFolder.h"
#include "support/TestEngine.h"

namespace {

using engine::HttpClient;
using engine::HttpRequest;
using engine::HttpResponse;
using engine::HttpSettings;
using testing_support::LocalHttpServer;
using testing_support::TempFolder;
using namespace std::chrono_literals;

// Response limit for the size cases. Both oversized bodies are 4096 bytes, four times as much.
constexpr std::size_t kSmallLimit = 1024;

// Routes some cases need beyond plain files.
void AddRoutes(httplib::Server& server) {
    // No length announced up front: only the bytes counted on arrival can stop it.
    server.Get("/chunked", [](const httplib::Request&, httplib::Response& response) {
        // Eight pieces of 512 bytes make 4096, so a limit of 1024 is crossed while the body is
        // still arriving.
        const auto eightPieces = [](std::size_t, httplib::DataSink& sink) {
            const std::string piece(512, 'c');
            for (int i = 0; i < 8; ++i) sink.write(piece.data(), piece.size());
            sink.done();
            return true;
        };
        response.set_chunked_content_provider("text/plain", eightPieces);
    });
    server.Get("/moved", [](const httplib::Request&, httplib::Response& response) {
        response.set_redirect("/hello.txt");
    });
    server.Get("/loop", [](const httplib::Request&, httplib::Response& response) {
        response.set_redirect("/loop");
    });
    // The target need not exist: the client must refuse the scheme before it connects.
    server.Get("/to-ftp", [](const httplib::Request&, httplib::Response& response) {
        response.set_redirect("ftp://127.0.0.1:1/x");
    });
}

class HttpClientTest : public ::testing::Test {
protected:
    HttpClientTest() {
        server.AddFile("hello.txt", "Hello, world");
        server.AddFile("large.bin", std::string(4 * kSmallLimit, 'x'));
        // Two seconds is less than the five PumpUntil allows, so a stuck request ends with its own
        // error before the pump gives up.
        HttpSettings settings;
        settings.connectTimeout = 2s;
        settings.totalTimeout = 2s;
        client().Configure(settings);
    }

    // Looked up on each call, not stored, because the teardown test replaces the engine and with
    // it the current client.
    HttpClient& client() { return HttpClient::Current(); }
    // The first star opens the optional, the second goes from the test wrapper to the engine it
    // holds.
    engine::Engine& core() { return **engine; }

    // Steps frames, a millisecond of real time apart, until `done` holds; false after 5 s.
    bool PumpUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + 5s;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            // Results are handed over during a frame, so waiting without this step would never end
            // in success.
            engine->Step();
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }

    // Waits in real time, without stepping, until a result sits in the main-thread queue.
    bool WaitForPostedResult() {
        const auto deadline = std::chrono::steady_clock::now() + 5s;
        while (core().MainThread().Empty()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }

    // Returns a reference into the request, which lives on in requests until the test ends. A
    // request that never finishes marks the test as failed but still returns.
    const HttpResponse& Fetch(const std::string& url) {
        auto request = client().Get(url);
        requests.push_back(request);
        EXPECT_TRUE(PumpUntil([&] { return request->IsDone(); })) << url;
        return request->Response();
    }

    // Declared before the engine and so destroyed after it: the client is gone before its server
    // stops.
    LocalHttpServer server{AddRoutes};
    std::optional<testing_support::TestEngine> engine{std::in_place};
    // What Fetch started, so the responses it returns stay valid.
    std::vector<std::shared_ptr<HttpRequest>> requests;
};

TEST_F(HttpClientTest, DeliversTextAndExactBytes) {
    std::string binary;
    // Every byte value once, zero included, so a body cut at a zero byte or altered as text would
    // show.
    for (int i = 0; i < 256; ++i) binary.push_back(static_cast<char>(i));
    server.AddFile("all.bin", binary);

    auto text = client().Get(server.Url("hello.txt"));
    auto bytes = client().Get(server.Url("all.bin"));
    ASSERT_TRUE(PumpUntil([&] { return text->IsDone() && bytes->IsDone(); }));

    EXPECT_TRUE(text->Response().Succeeded());
    EXPECT_EQ(text->Response().status, 200);
    EXPECT_EQ(text->Response().Text(), "Hello, world");
    EXPECT_EQ(text->Response().error, "");
    ASSERT_TRUE(bytes->Response().Succeeded()) << bytes->Response().error;
    EXPECT_EQ(bytes->Response().body, std::vector<std::uint8_t>(binary.begin(), binary.end()));
}

TEST_F(HttpClientTest, FollowsARedirect) {
    const HttpResponse& response = Fetch(server.Url("moved"));
    EXPECT_TRUE(response.Succeeded()) << response.error;
    EXPECT_EQ(response.Text(), "Hello, world");
}

TEST_F(HttpClientTest, NotFoundReportsTheStatusAndIsNoSuccess) {
    const HttpResponse& response = Fetch(server.Url("missing.png"));
    EXPECT_EQ(response.status, 404);
    EXPECT_FALSE(response.Succeeded());
    // An HTTP error status fills the error text too, although the exchange itself went through.
    EXPECT_NE(response.error.find("404"), std::string::npos) << response.error;
}

// One way for a request to fail. The URL is a function because the server exists only once the
// test runs; adjust may be empty, which keeps the fixture's settings.
struct FailureCase {
    const char* name;
    std::function<std::string(const LocalHttpServer&)> url;
    std::function<void(HttpSettings&)> adjust;
    const char* errorFragment;
};

// GoogleTest finds this by argument type and prints the name; without it a failing case would be
// shown as raw bytes.
void PrintTo(const FailureCase& failure, std::ostream* out) {
    *out << failure.name;
}

class HttpClientFailureTest : public HttpClientTest,
                              public ::testing::WithParamInterface<FailureCase> {};

TEST_P(HttpClientFailureTest, FailsWithAnErrorTextAndNoBody) {
    const FailureCase& failure = GetParam();
    if (failure.adjust) {
        // Works on a copy of the current settings, so the fixture's timeouts stay except where the
        // case changes them. Configure has to come before Fetch, which starts the request.
        HttpSettings settings = client().Settings();
        failure.adjust(settings);
        client().Configure(settings);
    }
    const HttpResponse& response = Fetch(failure.url(server));
    EXPECT_FALSE(response.Succeeded());
    // Bytes that arrived before the failure must not be handed out as if they were the whole
    // answer.
    EXPECT_TRUE(response.body.empty()) << response.Text();
    EXPECT_NE(response.error.find(failure.errorFragment), std::string::npos) << response.error;
}

const auto kSmall = [](HttpSettings& s) { s.maxResponseBytes = kSmallLimit; };

// The fragments are pieces of the error text: "onnect" matches both "Connect" and "connect". The
// size limit is tried with a length announced and without one. Case names become test names, so
// they must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, HttpClientFailureTest,
    ::testing::Values(
        FailureCase{"ConnectionRefused",
                    [](const LocalHttpServer&) {
                        return "http://127.0.0.1:" + std::to_string(LocalHttpServer::UnusedPort()) +
                               "/x";
                    },
                    {},
                    "onnect"},
        FailureCase{"Timeout", [](const LocalHttpServer& s) { return s.Url("hold"); },
                    [](HttpSettings& s) { s.totalTimeout = 200ms; }, "timed out"},
        FailureCase{"TooLargeWithLength",
                    [](const LocalHttpServer& s) { return s.Url("large.bin"); }, kSmall,
                    "larger than the limit of 1024 bytes"},
        FailureCase{"TooLargeChunked", [](const LocalHttpServer& s) { return s.Url("chunked"); },
                    kSmall, "larger than the limit of 1024 bytes"},
        FailureCase{"FileScheme",
                    [](const LocalHttpServer&) { return "file:///etc/passwd"; },
                    {},
                    "Protocol \"file\""},
        FailureCase{"RedirectToFtp",
                    [](const LocalHttpServer& s) { return s.Url("to-ftp"); },
                    {},
                    "Protocol \"ftp\""},
        FailureCase{"RedirectLoop", [](const LocalHttpServer& s) { return s.Url("loop"); },
                    [](HttpSettings& s) { s.maxRedirects = 3; }, "redirects"}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return info.param.name; });

TEST_F(HttpClientTest, CompletionArrivesOnTheMainThreadAtTheNextFrame) {
    int calls = 0;
    std::thread::id callbackThread;
    auto request = client().Get(server.Url("hello.txt"), [&](const HttpResponse& response) {
        ++calls;
        callbackThread = std::this_thread::get_id();
        EXPECT_EQ(response.Text(), "Hello, world");
    });

    // The result is now in the queue, but no frame has run. Until one does, the request is not
    // done, the callback has not been called and the request still counts as in flight.
    ASSERT_TRUE(WaitForPostedResult());
    EXPECT_FALSE(request->IsDone());
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(client().InFlight(), 1u);

    engine->Step();
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(calls, 1);
    // The callback ran inside Step, on the thread of the test, so it may touch engine objects
    // without locking.
    EXPECT_EQ(callbackThread, std::this_thread::get_id());
    EXPECT_EQ(client().InFlight(), 0u);
}

TEST_F(HttpClientTest, CompletionMayStartTheNextRequestWithoutAnyoneKeepingEither) {
    std::vector<std::string> texts;
    // Both returned pointers are dropped, so the client itself has to keep each request alive
    // until its callback has run. The second Get is called from inside the first one's callback,
    // so the client must allow a new request while it is delivering another.
    client().Get(server.Url("missing.png"), [&](const HttpResponse& first) {
        texts.push_back(std::to_string(first.status));
        client().Get(server.Url("hello.txt"),
                     [&](const HttpResponse& second) { texts.emplace_back(second.Text()); });
    });
    ASSERT_TRUE(PumpUntil([&] { return texts.size() == 2; }));
    EXPECT_EQ(texts, (std::vector<std::string>{"404", "Hello, world"}));
    EXPECT_EQ(client().InFlight(), 0u);
}

TEST_F(HttpClientTest, KeepsTheEngineAwakeWhileARequestRuns) {
    auto request = client().Get(server.Url("hold"));
    // Waits until the server holds the request, so the idle check below surely meets one that is
    // running.
    ASSERT_TRUE(server.WaitForHeld(1));
    EXPECT_FALSE(core().IdleFor(60));
    // Without this the request would stay open until its total timeout.
    server.ReleaseHeld();
    ASSERT_TRUE(PumpUntil([&] { return request->IsDone(); }));
    EXPECT_TRUE(core().IdleFor(60));
}

// A component that downloads from a coroutine and logs before and after the wait, so the order can
// be checked.
class Downloader : public engine::Component {
public:
    std::string url;
    std::vector<std::string> log;

    void Start() override { StartCoroutine(Download()); }

private:
    engine::Routine Download() {
        log.push_back("asked");
        // The pointer lives in the coroutine's frame and keeps the request alive across the
        // co_await; the response is read from it afterwards.
        auto request = HttpClient::Current().Get(url);
        co_await request->Completed();
        log.push_back(std::string(request->Response().Text()));
    }
};

TEST_F(HttpClientTest, RoutineAwaitsTheRequest) {
    auto* downloader = engine::GameObject::Create("Downloader")->AddComponent<Downloader>();
    // Set after the component is added and before the first frame: Start reads the URL, so it must
    // not run earlier.
    downloader->url = server.Url("hello.txt");
    ASSERT_TRUE(PumpUntil([&] { return downloader->log.size() == 2; }));
    EXPECT_EQ(downloader->log, (std::vector<std::string>{"asked", "Hello, world"}));
}

// The two moments at which an engine can go away: while the server still holds the request, and
// after its result was queued but not delivered.
struct TeardownCase {
    const char* name;
    bool resultAlreadyPosted;
};

void PrintTo(const TeardownCase& teardown, std::ostream* out) {
    *out << teardown.name;
}

class HttpClientTeardownTest : public HttpClientTest,
                               public ::testing::WithParamInterface<TeardownCase> {};

TEST_P(HttpClientTeardownTest, DropsTheCompletionWhenTheEngineGoesAway) {
    bool called = false;
    if (GetParam().resultAlreadyPosted) {
        client().Get(server.Url("hello.txt"), [&](const HttpResponse&) { called = true; });
        ASSERT_TRUE(WaitForPostedResult());
    } else {
        client().Get(server.Url("hold"), [&](const HttpResponse&) { called = true; });
        ASSERT_TRUE(server.WaitForHeld(1));
    }
    // Destroys the engine with the callback still pending. The callback refers to a local of this
    // test, so a late call would reach into a finished test.
    engine.reset();
    EXPECT_FALSE(called);

    // A new engine starts with a fresh client that works.
    engine.emplace();
    EXPECT_EQ(client().InFlight(), 0u);
    EXPECT_EQ(Fetch(server.Url("hello.txt")).Text(), "Hello, world");
    // Checked again after the new engine has run frames, since a leftover result could have been
    // delivered there.
    EXPECT_FALSE(called);
}

INSTANTIATE_TEST_SUITE_P(Cases, HttpClientTeardownTest,
                         ::testing::Values(TeardownCase{"InFlight", false},
                                           TeardownCase{"ResultQueued", true}),
                         [](const auto& info) { return info.param.name; });

// A certificate for 127.0.0.1 that signs itself: everything right except that no authority
// vouches for it.
LocalHttpServer::Tls SelfSignedCertificate(const TempFolder& folder) {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* certificate = X509_new();
    // OpenSSL's set functions fill the certificate field by field; the signature covers these
    // fields, so X509_sign has to come after all of them.
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
    X509_gmtime_adj(X509_getm_notBefore(certificate), 0);
    // Valid from now for 3600 seconds, so the dates give no reason to refuse it.
    X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
    X509_set_pubkey(certificate, key);
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    // Issuer and subject are the same name, which together with signing by its own key makes the
    // certificate self-signed.
    X509_set_issuer_name(certificate, name);
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
    // Clients match an IP address against this extension. With it the address fits, and the
    // missing authority is left as the reason for refusal.
    X509_EXTENSION* altName =
        X509V3_EXT_conf_nid(nullptr, &context, NID_subject_alt_name, "IP:127.0.0.1");
    X509_add_ext(certificate, altName, -1);
    // X509_add_ext stored a copy, so this one is still ours to free.
    X509_EXTENSION_free(altName);
    X509_sign(certificate, key, EVP_sha256());

    LocalHttpServer::Tls tls{folder / "certificate.pem", folder / "key.pem"};
    FILE* out = std::fopen(tls.certificate.c_str(), "w");
    PEM_write_X509(out, certificate);
    std::fclose(out);
    out = std::fopen(tls.privateKey.c_str(), "w");
    // No cipher and no passphrase: the key is written unencrypted, so the server can load it
    // without asking.
    PEM_write_PrivateKey(out, key, nullptr, nullptr, 0, nullptr, nullptr);
    std::fclose(out);
    X509_free(certificate);
    EVP_PKEY_free(key);
    return tls;
}

class HttpsClientTest : public HttpClientTest {
protected:
    // Declared before the server because the certificate files are written into this folder while
    // the server is being built; it also outlives the server.
    TempFolder keys;
    LocalHttpServer secure{{}, SelfSignedCertificate(keys)};
};

TEST_F(HttpsClientTest, RefusesAServerWhoseCertificateNoAuthorityVouchesFor) {
    secure.AddFile("hello.txt", "Hello, world");
    const HttpResponse& response = Fetch(secure.Url("hello.txt"));
    EXPECT_FALSE(response.Succeeded());
    // Status 0 means that no HTTP answer was read: the connection ended at the TLS handshake,
    // before any request was answered.
    EXPECT_EQ(response.status, 0);
    EXPECT_TRUE(response.body.empty());
    EXPECT_NE(response.error.find("certificate"), std::string::npos) << response.error;
}

}  // namespace
