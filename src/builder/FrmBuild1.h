#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextEdit>
#include <array>

#include "builder/BuildModel.h"
#include "builder/HiddenList.h"
#include "platform/Form.h"
#include "platform/TabControl.h"

namespace builder {

// The first page of the listing builder: the item, its pictures, payment, shipping and amounts.
// Most choices come back from web.ini the next time; the three hidden lists feed page 2.
class FrmBuild1 : public platform::Form {
    Q_OBJECT
  public:
    FrmBuild1();

    // Page 1's answers as they stand now (the hidden lists included).
    Page1Model values() const;

    // Opens the terms editor on one of the three terms texts: 0 payment, 1 shipping location,
    // 2 who pays shipping.
    void openTermsEditor(int which);

    platform::TabControl* SSTab1;
    QPushButton* Command1;  // "OK"
    QPushButton* Command2;  // "Cancel"

    // "Item"
    QLabel *Label1, *Label2;
    QLineEdit* Text1;
    QTextEdit* Text2;

    // "Pictures"
    QRadioButton *OptP1, *OptP2;
    QLabel* Label29;
    std::array<QLabel*, 6> PictureNumbers;  // Label28, Label27, ... Label23: "1" to "6"
    std::array<QLineEdit*, 6> TxP;          // TxP1..TxP6 at 0..5

    // "Payment"
    QLabel* Label30;
    std::array<QCheckBox*, 11> ChKPay;  // ChKPay1..ChKPay11 at 0..10
    QLabel* Label7;
    QLineEdit* Txtother;
    QPushButton* Command3;

    // "Location Shipping"
    QLabel* Label31;
    QRadioButton *OptLS1, *OptLS2, *OptLS3;
    std::array<QCheckBox*, 8> ChkLS;  // ChkLS1..ChkLS8 at 0..7
    QLabel* Label8;
    QLineEdit* Txtother2;
    QPushButton* Command4;

    // "Pays Shipping"
    QLabel* Label34;
    QRadioButton *OptPS1, *OptPS2;
    QCheckBox* ChkZC;
    QLabel *Label35, *Label36, *Label33;
    QLineEdit *TxSH1, *TxSH2;
    QScrollBar* HScroll3;
    QLabel *Label37, *Label38, *Label32;
    QLineEdit *TxSI1, *TxSI2;
    QScrollBar* HScroll2;
    QLabel *Label3, *Label4, *Label5;
    QLineEdit *TxAI1, *TxAI2;
    QScrollBar* HScroll1;
    QCheckBox* ChkTR1;
    QLineEdit* TxST1;
    QLabel* Label40;
    QComboBox* TxST2;
    QCheckBox* ChkSlist;
    QPushButton* Command5;

    // The hidden lists (payment texts, region texts, picture addresses).
    HiddenList List1, List2;
    QStringList List3;

    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

    void ChKPay_Click(int index);
    void ChkLS_Click(int index);
    void OptLS1_Click();
    void OptLS2_Click();
    void OptLS3_Click();
    void OptP1_Click();
    void OptP2_Click();
    void OptPS1_Click();
    void OptPS2_Click();
    void ChkZC_Click();
    void ChkTR1_Click();
    void ChkSlist_Click();
    void Command1_Click();  // "OK": checks and goes on to page 2
    void Command2_Click();  // "Cancel"
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();

    // The fixed texts of the payment and region boxes (their captions without trailing blanks).
    static QString paymentText(int index);
    static QString regionText(int index);

  private:
    void buildItemTab(QWidget* tab);
    void buildPicturesTab(QWidget* tab);
    void buildPaymentTab(QWidget* tab);
    void buildLocationTab(QWidget* tab);
    void buildPaysTab(QWidget* tab);
    void wireEvents();
    void setRegionsEnabled(bool enabled);
    void setShippingAmountsEnabled(bool enabled);
    // The chosen option (1, 2 or 3) stored as "1", the others as "0".
    void storeLocationOption(int chosen);
    void storePaysOption(int chosen);
    bool nextChecksPass();
    void preparePage2();
};

}  // namespace builder
