#pragma once
// A moving average over the last inputs, for mouse rotation and edge
// scrolling: after a restart the next input is taken whole, and it stands in
// for the inputs not yet made.
//
//     xSceneControl::eMouseIntegrator<float> pitch(3, 0.0f);
//     pitch.Feed(3.0f);   // 3
//     pitch.Feed(0.0f);   // 2
//     pitch.Feed(0.0f);   // 1
#include <vector>

namespace xSceneControl {

template <class T>
class eMouseIntegrator {
public:
    eMouseIntegrator(int window, const T& initial) : base_(initial), value_(initial), window_(window)
    {
        for (int i = 0; i < window_; ++i)
            ring_.Push(value_);
    }

    const T& Value() const { return value_; }
    const T& Change() const { return change_; }

    // Back to the base value; the next input is taken whole. Once more
    // before any input changes nothing (the control restarts its scroll on
    // every move inside the screen).
    void Restart()
    {
        if (restart_)
            return;
        value_ = base_;
        Refill(value_);
        restart_ = true;
    }

    void Feed(const T& x)
    {
        if (restart_) {
            value_ = x;
            change_ = T();
            Refill(x);
            restart_ = false;
            return;
        }
        const T next = value_ + (x - ring_.Oldest()) / float(window_);
        change_ = next - value_;
        value_ = next;
        ring_.Replace(x);
    }

private:
    // A circular buffer that doubles when a push would overflow it.
    class eRing {
    public:
        void Push(const T& x)
        {
            if (count_ == size_)
                Grow();
            tail_ = Next(tail_);
            storage_[tail_] = x;
            ++count_;
        }
        // The oldest out and x in: the count stays, so the ring never grows
        // here.
        void Replace(const T& x)
        {
            head_ = Next(head_);
            tail_ = Next(tail_);
            storage_[tail_] = x;
        }
        const T& Oldest() const { return storage_[head_]; }
        int Count() const { return count_; }

    private:
        // The place after i, round the end; fed on every mouse move, so no
        // division.
        int Next(int i) const { return i + 1 == size_ ? 0 : i + 1; }
        void Grow()
        {
            std::vector<T> grown(storage_.size() * 2);
            for (int i = 0; i < count_; ++i)
                grown[i] = storage_[(head_ + i) % int(storage_.size())];
            storage_.swap(grown);
            size_ = int(storage_.size());
            head_ = 0;
            tail_ = count_ - 1;
        }

        std::vector<T> storage_ = std::vector<T>(8);
        int size_ = 8;
        int head_ = 0;
        int tail_ = -1;
        int count_ = 0;
    };

    void Refill(const T& x)
    {
        for (int i = 0; i < window_; ++i)
            ring_.Replace(x);
    }

    T base_;
    T value_;
    eRing ring_;
    T change_{};
    int window_;
    bool restart_ = true;
};

}  // namespace xSceneControl
