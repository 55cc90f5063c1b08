#include "base/fpu.h"

#include <gtest/gtest.h>

#include <cfenv>

namespace {

// Every test leaves the floating-point environment as it found it.
class Fpu : public ::testing::Test {
protected:
    void SetUp() override { std::fegetenv(&env_); }
    void TearDown() override { std::fesetenv(&env_); }

private:
    std::fenv_t env_;
};

}  // namespace

TEST_F(Fpu, FieldsReadBackAsSet)
{
    const struct {
        unsigned long value, mask;
    } cases[] = {
        {xFpu::RC_CHOP, xFpu::MCW_RC},  {xFpu::RC_UP, xFpu::MCW_RC},         {xFpu::RC_DOWN, xFpu::MCW_RC},
        {xFpu::RC_NEAR, xFpu::MCW_RC},  {xFpu::PC_24, xFpu::MCW_PC},         {xFpu::PC_53, xFpu::MCW_PC},
        {xFpu::PC_64, xFpu::MCW_PC},    {xFpu::IC_AFFINE, xFpu::MCW_IC},     {xFpu::DN_FLUSH, xFpu::MCW_DN},
        {xFpu::DN_FLUSH_RESULTS, xFpu::MCW_DN}, {xFpu::DN_FLUSH_OPERANDS, xFpu::MCW_DN}, {xFpu::DN_SAVE, xFpu::MCW_DN},
        {xFpu::MCW_EM & ~xFpu::EM_ZERODIVIDE, xFpu::MCW_EM},
    };
    for (const auto& c : cases) {
        const unsigned long before = xFpu::GetStatus();
        xFpu::SetState(c.value, c.mask);
        const unsigned long after = xFpu::GetStatus();
        xFpu::SetState(before, ~0ul);
        EXPECT_EQ(after & c.mask, c.value) << std::hex << c.value;
        EXPECT_EQ(after & ~c.mask, before & ~c.mask) << "other bits kept, " << std::hex << c.value;
    }
}

TEST_F(Fpu, SettingsReachTheArithmetic)
{
    xFpu::SetState(xFpu::RC_CHOP, xFpu::MCW_RC);
    EXPECT_EQ(std::fegetround(), FE_TOWARDZERO);
    volatile float one = 1.0f, three = 3.0f;
    const float chopped = one / three;
    xFpu::SetState(xFpu::RC_UP, xFpu::MCW_RC);
    EXPECT_EQ(std::fegetround(), FE_UPWARD);
    EXPECT_LT(chopped, one / three);
    xFpu::SetState(xFpu::RC_NEAR, xFpu::MCW_RC);

    // x87 arithmetic at 24 bits of precision rounds like float.
    xFpu::SetState(xFpu::PC_24, xFpu::MCW_PC);
    volatile long double a = 1.0L, b = 3.0L;
    const long double third = a / b;
    xFpu::SetState(xFpu::PC_64, xFpu::MCW_PC);
    EXPECT_EQ(third, static_cast<long double>(static_cast<float>(a / b)));
    EXPECT_NE(third, a / b);

    // Denormal operands read as zero.
    volatile float tiny = 1e-39f;
    xFpu::SetState(xFpu::DN_FLUSH, xFpu::MCW_DN);
    const float flushed = tiny * one;
    xFpu::SetState(xFpu::DN_SAVE, xFpu::MCW_DN);
    EXPECT_EQ(flushed, 0.0f);
    EXPECT_NE(tiny * one, 0.0f);

    // An unmasked exception is unmasked for float arithmetic too.
    xFpu::SetState(0, xFpu::EM_ZERODIVIDE | xFpu::EM_INVALID);
    const int enabled = fegetexcept();
    xFpu::SetState(xFpu::EM_ZERODIVIDE | xFpu::EM_INVALID, xFpu::EM_ZERODIVIDE | xFpu::EM_INVALID);
    EXPECT_EQ(enabled & (FE_DIVBYZERO | FE_INVALID), FE_DIVBYZERO | FE_INVALID);
    EXPECT_EQ(fegetexcept() & (FE_DIVBYZERO | FE_INVALID), 0);
}

// A division by zero while masked leaves a pending x87 flag; unmasking it
// must not make the next x87 instruction raise it.
TEST_F(Fpu, UnmaskingDoesNotRaiseAPendingException)
{
    volatile long double zero = 0.0L, one = 1.0L;
    volatile long double infinite = one / zero;
    (void)infinite;
    xFpu::SetState(0, xFpu::EM_ZERODIVIDE);
    volatile long double sum = one + one;  // would trap on the pending flag
    xFpu::SetState(xFpu::EM_ZERODIVIDE, xFpu::EM_ZERODIVIDE);
    EXPECT_EQ(sum, 2.0L);
}

TEST_F(Fpu, DefaultStateRestoresWhatInitSaved)
{
    xFpu::Init();
    const unsigned long saved = xFpu::GetStatus();
    // What a device creation might do: single precision, other rounding,
    // unmasked exceptions, flushed denormals.
    xFpu::SetState(xFpu::PC_24 | xFpu::RC_UP | xFpu::DN_FLUSH,
                   xFpu::MCW_PC | xFpu::MCW_RC | xFpu::MCW_DN | xFpu::EM_OVERFLOW);
    ASSERT_NE(xFpu::GetStatus(), saved);
    xFpu::SetDefaultState();
    EXPECT_EQ(xFpu::GetStatus(), saved);
    xFpu::Debug(true);
    EXPECT_EQ(xFpu::GetStatus(), saved);
}
