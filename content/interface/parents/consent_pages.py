"""The page of the consent popup. The app knows its three links by how they end."""

LINKS = ("user_agreement", "privacy_policy", "privacy_policy_kids")
# file: (language, heading, paragraphs, the texts of the links)
PAGES = {
    "popup.html": ("en", "Welcome! A word for the grown-ups", (
        "Before your child starts building, please read the three documents below.",
        "To run the online gallery and to mend faults, the app sends us a random install number, the kind of device, "
        "its language and country, error reports, and the vehicles and feedback that you choose to send.",
        "Nothing is sent until you tap Accept.",
    ), ("User Agreement", "Privacy Policy", "Children's Privacy Policy")),
    "popup_zh_cn.html": ("zh-CN", "欢迎！致各位家长", (
        "在孩子开始搭建之前，请您阅读下面三份文件。",
        "为了提供在线画廊并修复故障，本应用会向我们发送随机生成的安装编号、设备型号、语言和国家、错误报告，"
        "以及您主动上传的车辆和反馈。",
        "在您点击“同意”之前，我们不会发送任何信息。",
    ), ("《用户协议》", "《隐私政策》", "《儿童隐私政策》")),
}


def page(language, heading, paragraphs, link_texts):
    body = [f"<h1>{heading}</h1>", *(f"<p>{text}</p>" for text in paragraphs),
            *(f'<p><a href="{link}">{text}</a></p>' for link, text in zip(LINKS, link_texts))]
    return "\n".join([f'<!DOCTYPE html>\n<html lang="{language}">\n<meta charset="utf-8">', *body, "</html>\n"])


def bake(out, folder):
    for name, parts in PAGES.items():
        out.text(f"{folder}/{name}", page(*parts))
