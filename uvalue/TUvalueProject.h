#pragma once

// The U-value side of an open project. The shared U-value state holds one,
// created empty; the project's fields and its file reader and writer come
// with the project-file code.
class TUvalueProject {
public:
    TUvalueProject() = default;
    virtual ~TUvalueProject() = default;
    TUvalueProject(const TUvalueProject&) = delete;
    TUvalueProject& operator=(const TUvalueProject&) = delete;
};
