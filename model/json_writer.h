#pragma once
// A small streaming JSON writer: keys stay in the order they are written.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace placardo {

class JsonWriter {
public:
    void BeginObject(bool oneLine = false);
    void EndObject();
    void BeginArray(bool oneLine = false);  // oneLine: all elements on the array's line
    void EndArray();
    void Key(std::string_view key);
    void String(std::string_view utf8);
    void Int(long value);
    void Float(float value);  // shortest text that reads back to the same float; null if not finite
    void Null();

    const std::string& str() const { return out_; }
    // What was written since the last Take, for streaming; the open frames stay open.
    std::string Take() { return std::exchange(out_, {}); }

private:
    void Separate();
    void Newline();
    std::string out_;
    struct Frame {
        bool empty = true;
        bool oneLine = false;
    };
    std::vector<Frame> open_;
    bool afterKey_ = false;
};

}  // namespace placardo
