// The redpacket-server executable: started on a free port of 127.0.0.1 with
// its command-line switches, answered through the real transport, stopped
// with SIGTERM.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "RedPacketServerFixture.h"
#include "redpacket/core/CGCashDraw.h"
#include "redpacket/core/CGGamePass.h"

namespace {

namespace rp = quvi::cashRedPacket;

// A child process running the server; its first output line is the port.
class ServerProcess {
 public:
  // Blocks until the child prints a full line or closes its output. The arguments are taken by
  // value because execv wants writable char pointers, and the strings must live until that call.
  explicit ServerProcess(std::vector<std::string> args) {
    int out[2];
    // Both members are still -1 here, so port() reports a failed start and Stop() does nothing.
    if (pipe(out) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      dup2(out[1], STDOUT_FILENO);
      close(out[0]);
      close(out[1]);
      std::string binary = std::string(TEST_BINARY_DIR) + "/redpacket-server";
      std::vector<char*> argv{binary.data()};
      for (std::string& a : args) argv.push_back(a.data());
      argv.push_back(nullptr);
      execv(binary.c_str(), argv.data());
      // Reached only if execv fails. _exit skips the exit handlers and buffered output the child
      // inherited from the test process.
      _exit(127);
    }
    // The parent has to give up its write end, or the read below would never see end of file when
    // the child dies without printing.
    close(out[1]);
    std::string line;
    char c;
    while (read(out[0], &c, 1) == 1 && c != '\n') line.push_back(c);
    close(out[0]);
    // A line such as 40123 gives that port. No output at all gives -1, which is what a refused
    // start looks like.
    port_ = line.empty() ? -1 : std::atoi(line.c_str());
  }
  ~ServerProcess() { Stop(); }

  int port() const { return port_; }
  // Stops the server; its exit status.
  int Stop() {
    // Clearing pid_ below makes a second call harmless, so the destructor can follow an explicit
    // Stop() without signalling a process already reaped.
    if (pid_ <= 0) return -1;
    kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    // A child killed by the signal itself gives -1, so a result of 0 means the server handled
    // SIGTERM and exited normally.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  pid_t pid_ = -1;
  int port_ = -1;
};

class ServerBinary : public ::testing::Test {
 protected:
  void SetUp() override {
    redpacket_test::ResetRedPacketState();
    // The keys come from the same directory the child is given with --data-dir, so both sides
    // agree on them.
    ASSERT_TRUE(rp::RedPacketEnvironment::LoadKeys(TEST_DATA_DIR));
    rp::RedPacketNetworkManager::SetHttp(std::make_shared<rp::EngineRedPacketHttp>());
  }
  void TearDown() override { redpacket_test::ResetRedPacketState(); }

  void Pump() {
    // Delivery only queues the replies; the loop then hands them to their handlers until the queue
    // is empty.
    ASSERT_TRUE(engine::HttpClient::Instance().DeliverAll(std::chrono::seconds(10)));
    while (rp::ReplyDispatcher::Instance().DispatchOne(rp::RedPacketNetworkManager::messsageBuffer())) {
    }
  }
};

TEST_F(ServerBinary, AnswersWithTheGivenStrategyAndScriptedFaultsThenStopsCleanly) {
  ServerProcess server({"--port", "0", "--strategy", "E", "--data-dir", TEST_DATA_DIR, "--bad-data",
                        "tips:gamepass", "--fail", "cashdraw"});
  ASSERT_GT(server.port(), 0) << "the server did not start";
  std::string url = "http://127.0.0.1:" + std::to_string(server.port());
  rp::RedPacketHubHooks::Instance().serverUrl = [url] { return url; };

  std::string letter;
  std::make_shared<rp::CGRegister>()->SendMessage(5000).OnReply<rp::GCRegister>(
      [&](rp::GCRegister& reply) { letter = reply.userType; });
  Pump();
  EXPECT_EQ(letter, "E");

  int passes = 0, failures = 0;
  // The register handler above only stores the letter, so the strategy is set by hand before the
  // next requests.
  rp::CGBase::UserStrategy("E");
  std::make_shared<rp::CGGamePass>(1, 1)->SendMessage(5000).OnReply<rp::GCGamePass>(
      [&](rp::GCGamePass&) { ++passes; });
  std::make_shared<rp::CGCashDraw>()->SendMessage(5000).AddErrorAction([&] { ++failures; });
  Pump();
  EXPECT_EQ(passes, 0) << "the reply carried TIPS";
  EXPECT_EQ(failures, 1) << "HTTP 500";
  EXPECT_EQ(server.Stop(), 0);
}

TEST_F(ServerBinary, RefusesUnknownSwitches) {
  ServerProcess server({"--port", "0", "--strategy", "G", "--data-dir", TEST_DATA_DIR});
  // The child ends without printing a port, so the constructor reads end of file.
  EXPECT_EQ(server.port(), -1);
}

}  // namespace
