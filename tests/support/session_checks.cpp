// Whole sessions on a recording console, and the checks every session passes.
#include "support/session_checks.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <sstream>
#include <string_view>

#include "calculator/driver.h"
#include "console/console.h"
#include "console/stream_sides.h"
#include "support/text_checks.h"

namespace nbl::testing {

namespace {

constexpr std::string_view kAnotherRun = ">>>>**** ANOTHER RUN (Y or N)? ";
constexpr std::string_view kPrintOutputs = "==>> TYPE ANY CHARACTER TO PRINT OUTPUTS";
constexpr std::string_view kPageStart = "\fBEGIN OUTPUTS:\n";
constexpr std::string_view kInputEnded = "nblcalc: input ended before the run was complete\n";

// Between two reads the program prints at most a results page and a few notes
// (some kilobytes) plus the echo of one line; far more means a loop that
// prints without ever asking.
constexpr std::size_t kMostPrintedBetweenReads = 4 << 20;

struct Runaway {};

// What the console wrote, with the place of every echoed answer.
struct Recording {
  std::string output;
  struct Span {
    std::size_t at, length;
  };
  std::vector<Span> echoes;
  std::vector<Span> numbers;
  std::optional<std::string> pending_echo;
  std::size_t since_read = 0;
  bool echo_mismatch = false;
};

// The batch input side, telling the recording which line was read as a line.
class RecordingInput : public InputSide {
 public:
  RecordingInput(std::istream& in, Recording& recording) : lines_(in), recording_(recording) {}
  std::string read_line(std::string_view row) override {
    std::string line = lines_.read_line(row);
    recording_.pending_echo = line;
    recording_.since_read = 0;
    return line;
  }
  std::string read_key(std::string_view row) override {
    std::string key = lines_.read_key(row);
    recording_.since_read = 0;
    return key;
  }
  bool would_block() const override { return lines_.would_block(); }
  bool echoes_lines() const override { return false; }

 private:
  StreamInput lines_;
  Recording& recording_;
};

// The console writes each number in one piece: a blank or a minus sign, the
// digits (or INF, NAN), and a blank.
bool is_printed_number(std::string_view text) {
  if (text.size() < 3 || text.back() != ' ' || (text.front() != ' ' && text.front() != '-'))
    return false;
  const std::string_view body = text.substr(1, text.size() - 2);
  return std::all_of(body.begin(), body.end(), [](char c) {
    return std::isdigit(static_cast<unsigned char>(c)) ||
           std::string_view(".E+-INFAinfa").find(c) != std::string_view::npos;
  });
}

// Plain text out; the first write after a line was read is its echo.
class RecordingOutput : public OutputSide {
 public:
  explicit RecordingOutput(Recording& recording) : recording_(recording) {}
  void write(std::string_view text) override {
    Recording& r = recording_;
    if (r.pending_echo) {
      if (text != *r.pending_echo) r.echo_mismatch = true;
      r.echoes.push_back({r.output.size(), text.size()});
      r.pending_echo.reset();
    } else if (is_printed_number(text)) {
      r.numbers.push_back({r.output.size(), text.size()});
    }
    r.output.append(text);
    r.since_read += text.size();
    if (r.since_read > kMostPrintedBetweenReads) throw Runaway();
  }
  void flush() override {}
  bool sends_escapes() const override { return false; }

 private:
  Recording& recording_;
};

// The output without its echoes, and the number mask that goes with it.
void take_out_echoes(const Recording& r, SessionRun& run) {
  std::string mask(r.output.size(), ' ');
  for (const Recording::Span& number : r.numbers)
    mask.replace(number.at, number.length, number.length, '#');
  run.own_text.reserve(r.output.size());
  run.number_mask.reserve(r.output.size());
  std::size_t from = 0;
  auto keep = [&](std::size_t to) {
    run.own_text.append(r.output, from, to - from);
    run.number_mask.append(mask, from, to - from);
  };
  for (const Recording::Span& echo : r.echoes) {
    keep(echo.at);
    from = echo.at + echo.length;
  }
  keep(r.output.size());
}

// The last line of every complete results page, before its closing empty line:
// the remaining velocity, one of the verdicts that leave it undefined, or one
// of the lines that end a run the page cannot report.
bool is_page_ending(std::string_view line) {
  static constexpr std::string_view kEndings[] = {
      "Remaining Velocity (VR)      =",
      ">>** NO COMPLETE PENETRATION -- EX & VR are UNDEFINED.",
      "Remaining Velocity is zero or very low, & Exit Angle is 0-80 degrees at random.",
      ">>** NBL TOO LARGE TO COMPUTE -- ",
      ">>** TRUE NBL BELOW 1 FT/SEC -- ",
      ">>** KE DENSITY TOO LARGE TO COMPUTE -- ",
  };
  return std::any_of(std::begin(kEndings), std::end(kEndings),
                     [line](std::string_view ending) { return starts_with(line, ending); });
}

// Each another-run question follows exactly one results page, which ends with
// a proper last line and its closing empty line.
void check_pages(std::string_view text, std::vector<std::string>& faults) {
  std::size_t previous_question_end = 0;
  for (std::size_t q = text.find(kAnotherRun); q != std::string_view::npos;
       q = text.find(kAnotherRun, q + 1)) {
    const std::string_view before = text.substr(previous_question_end, q - previous_question_end);
    previous_question_end = q + kAnotherRun.size();
    const std::size_t start = before.rfind(kPageStart);
    if (start == std::string_view::npos) {
      faults.push_back("another-run question without a results page before it");
      continue;
    }
    if (count(before, kPageStart) != 1)
      faults.push_back("more than one results page before one another-run question");
    const std::string_view page = before.substr(start + 1);
    if (!ends_with(page, "\n\n")) {
      faults.push_back("results page does not end with its empty line");
      continue;
    }
    const std::string_view body = page.substr(0, page.size() - 2);
    const std::string_view last = body.substr(body.rfind('\n') + 1);
    if (!is_page_ending(last)) faults.push_back("results page ends early, at " + shown(last));
  }
}

}  // namespace

namespace {

// The words of letters of a text, in lower case.
std::vector<std::string> words_of(std::string_view text) {
  std::vector<std::string> words;
  for (std::size_t i = 0; i < text.size();) {
    if (!std::isalpha(static_cast<unsigned char>(text[i]))) {
      ++i;
      continue;
    }
    std::string word;
    for (; i < text.size() && std::isalpha(static_cast<unsigned char>(text[i])); ++i)
      word += static_cast<char>(std::tolower(static_cast<unsigned char>(text[i])));
    words.push_back(word);
  }
  return words;
}

}  // namespace

bool names_non_finite(std::string_view text, std::string_view names) {
  const std::vector<std::string> named = words_of(names);
  for (const std::string& word : words_of(text)) {
    if (word != "inf" && word != "infinity" && word != "nan") continue;
    if (std::find(named.begin(), named.end(), word) == named.end()) return true;
  }
  return false;
}

SessionRun run_session(const std::string& answers) {
  Recording recording;
  std::istringstream in(answers);
  RecordingInput input(in, recording);
  RecordingOutput output(recording);
  Console console(input, output);
  std::ostringstream errors;
  SessionRun run;
  try {
    run.status = run_calculator(console, errors);
  } catch (const Runaway&) {
    run.runaway = true;
  }
  run.errors = errors.str();
  run.echo_mismatch = recording.echo_mismatch;
  take_out_echoes(recording, run);
  run.output = std::move(recording.output);
  return run;
}

std::vector<OwnLine> own_lines(const SessionRun& run) {
  std::vector<OwnLine> lines(1);
  for (std::size_t i = 0; i < run.own_text.size(); ++i) {
    const char c = run.own_text[i];
    if (c == '\n' || c == '\f') {
      lines.emplace_back();
    } else {
      lines.back().text += c;
      if (run.number_mask[i] == '#') lines.back().has_number = true;
    }
  }
  return lines;
}

std::size_t page_count(const SessionRun& run) { return count(run.own_text, kPageStart); }

std::vector<std::string> session_faults(const SessionRun& run, Widths widths) {
  std::vector<std::string> faults;
  if (run.runaway) {
    faults.push_back("printed without end and never asked for input");
    return faults;
  }
  if (run.echo_mismatch) faults.push_back("an echo differs from the line read");
  const std::string_view text = run.own_text;

  // Status 0 exactly when the input reached an another-run question (answered
  // No there, or ended there); 1 with its message when it stopped elsewhere.
  const bool at_another_run =
      ends_with(text, kAnotherRun) || ends_with(text, std::string(kAnotherRun) + "No\n");
  if (run.status != 0 && run.status != 1) {
    faults.push_back("exit status " + std::to_string(run.status));
  } else if (at_another_run != (run.status == 0)) {
    faults.push_back("exit status " + std::to_string(run.status) + " but the input ended " +
                     (at_another_run ? "at" : "away from") + " an another-run question");
  } else if (run.errors != (run.status == 0 ? "" : kInputEnded)) {
    faults.push_back("error text " + shown(run.errors) + " for status " +
                     std::to_string(run.status));
  }

  for (const OwnLine& line : own_lines(run)) {
    const bool must_fit = !line.has_number || widths == Widths::kAllLines;
    if (must_fit && line.text.size() > 80)
      faults.push_back("line of " + std::to_string(line.text.size()) + " characters " +
                       shown(line.text));
    if (names_non_finite(line.text)) faults.push_back("non-finite number in " + shown(line.text));
  }

  check_pages(text, faults);
  const std::size_t pages = count(text, kPageStart);
  const std::size_t questions = count(text, kAnotherRun);
  if (pages != questions)
    faults.push_back(std::to_string(pages) + " results pages but " + std::to_string(questions) +
                     " another-run questions");
  // Every key at the print-outputs prompt gives a page; only input that ends
  // right at that prompt leaves one without.
  const std::size_t keys = count(text, kPrintOutputs);
  const bool ended_at_key = ends_with(text, kPrintOutputs) && run.status == 1;
  if (keys != pages + (ended_at_key ? 1 : 0))
    faults.push_back(std::to_string(keys) + " print-outputs prompts for " + std::to_string(pages) +
                     " results pages");
  return faults;
}

}  // namespace nbl::testing
