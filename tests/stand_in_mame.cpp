// A stand-in for MAME in the tests, on Linux and on Windows alike: it does
// what the file stand-in.txt beside it says, one instruction a line.
//   record=FILE   appends its working folder and its arguments to FILE
//   touch=FILE    makes FILE at once
//   sleep=MS      waits
//   out=TEXT      writes a line to standard output (err=TEXT: to standard error)
//   lines=N       writes N lines "line I of the listing" to standard output
//   cat=FILE      writes FILE (beside it) to standard output as it is
//   forever=TEXT  writes TEXT to standard output again and again, with no
//                 line break, until it is stopped
//   then=FILE     writes "yes" to FILE (after the sleep: it outlived its starter)
//   pid=FILE      appends its process id as a line to FILE
//   spawn=ARG     starts a copy of itself with the one argument ARG and goes
//                 on without waiting for it (a process MAME starts)
//   await=FILE    waits until FILE exists (a minute at most)
//   exit=N        the exit code
//   crash         ends as a crashed program does
//   terminate     ends by SIGTERM (Linux)
//   when=ARG      the lines up to the next when= apply only when ARG was given
// Plain C++ with no library of its own, so that it runs anywhere it is copied.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>
#ifdef _WIN32
#include <windows.h>
#else
#include <spawn.h>
#include <unistd.h>

extern char** environ;
#endif

namespace {

long long ProcessId() {
#ifdef _WIN32
    return static_cast<long long>(GetCurrentProcessId());
#else
    return static_cast<long long>(getpid());
#endif
}

// Starts this program again with one argument; its standard handles are
// the ones this one has (on Windows, none are handed down).
void Spawn(const std::filesystem::path& self, const std::string& argument) {
#ifdef _WIN32
    std::wstring command =
        L"\"" + self.wstring() + L"\" " + std::filesystem::path(argument).wstring();
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    if (CreateProcessW(self.wstring().c_str(), command.data(), nullptr, nullptr, FALSE,
                       CREATE_NO_WINDOW, nullptr, nullptr, &startup, &process)) {
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }
#else
    const std::string program = self.string();
    std::vector<char*> argv = {const_cast<char*>(program.c_str()),
                               const_cast<char*>(argument.c_str()), nullptr};
    pid_t child = 0;
    posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ);
#endif
}

std::filesystem::path OwnProgram(const char* argv0) {
#ifdef _WIN32
    wchar_t buffer[32768];
    const DWORD n = GetModuleFileNameW(nullptr, buffer, 32768);
    if (n > 0 && n < 32768)
        return std::filesystem::path(std::wstring(buffer, n));
#endif
    std::error_code error;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path(argv0) : self;
}

std::filesystem::path OwnFolder(const char* argv0) {
    return OwnProgram(argv0).parent_path();
}

[[noreturn]] void Crash() {
    std::fflush(stdout);
    std::fflush(stderr);
#ifdef _WIN32
    // The status Windows gives a program that an access violation ended,
    // without Wine's debugger being woken for a real one.
    ExitProcess(0xC0000005u);
#else
    std::signal(SIGSEGV, SIG_DFL);
    std::raise(SIGSEGV);
    std::abort();
#endif
}

} // namespace

int main(int argc, char* argv[]) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::ifstream script(OwnFolder(argv[0]) / "stand-in.txt");
    std::string line;
    bool active = true;
    int code = 0;
    while (std::getline(script, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const auto equals = line.find('=');
        const std::string key = line.substr(0, equals);
        const std::string value = equals == std::string::npos ? "" : line.substr(equals + 1);
        if (key == "when") {
            active = value.empty();
            for (const std::string& a : args)
                active = active || a == value;
            continue;
        }
        if (!active)
            continue;
        if (key == "record") {
            std::ofstream out(value, std::ios::app | std::ios::binary);
            out << std::filesystem::current_path().string() << "\n";
            for (std::size_t i = 0; i < args.size(); ++i)
                out << (i ? " " : "") << args[i];
            out << "\n";
        } else if (key == "touch") {
            std::ofstream(value, std::ios::binary);
        } else if (key == "sleep") {
            // What was written before shows while it waits.
            std::fflush(stdout);
            std::fflush(stderr);
            std::this_thread::sleep_for(std::chrono::milliseconds(std::atoi(value.c_str())));
        } else if (key == "out") {
            std::printf("%s\n", value.c_str());
        } else if (key == "err") {
            std::fprintf(stderr, "%s\n", value.c_str());
        } else if (key == "lines") {
            const int count = std::atoi(value.c_str());
            for (int i = 0; i < count; ++i)
                std::printf("line %d of the listing\n", i);
        } else if (key == "cat") {
            std::ifstream in(OwnFolder(argv[0]) / value, std::ios::binary);
            std::string bytes((std::istreambuf_iterator<char>(in)),
                              std::istreambuf_iterator<char>());
            std::fwrite(bytes.data(), 1, bytes.size(), stdout);
        } else if (key == "forever") {
            for (;;)
                std::fputs(value.c_str(), stdout);
        } else if (key == "then") {
            std::ofstream(value, std::ios::binary) << "yes\n";
        } else if (key == "pid") {
            std::ofstream(value, std::ios::app | std::ios::binary) << ProcessId() << "\n";
        } else if (key == "spawn") {
            std::fflush(stdout);
            std::fflush(stderr);
            Spawn(OwnProgram(argv[0]), value);
        } else if (key == "await") {
            for (int i = 0; i < 6000 && !std::filesystem::exists(value); ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
        } else if (key == "exit") {
            code = std::atoi(value.c_str());
        } else if (key == "crash") {
            Crash();
        } else if (key == "terminate") {
#ifndef _WIN32
            std::fflush(stdout);
            std::raise(SIGTERM);
#endif
        }
    }
    std::fflush(stdout);
    return code;
}
