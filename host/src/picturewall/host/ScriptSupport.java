package picturewall.host;

import java.lang.invoke.MethodType;
import java.lang.reflect.Method;
import java.lang.reflect.Modifier;

/** The Java half of script mode's "set", "get" and "native" commands. */
final class ScriptSupport {
    private ScriptSupport() {}

    static void setText(String key, String text) {
        Host.store().put(key, text);
    }

    static void setLiteral(String key, String literal) {
        Host.store().put(key, KeyValueStore.parseLiteral(literal));
    }

    static String getAsJson(String key) {
        return JsonText.of(Host.store().get(key));
    }

    /** The JNI signature of a static native method; empty when there is none of that name. */
    static String nativeSignature(String className, String name) {
        try {
            for (Method method : Class.forName(className.replace('/', '.')).getDeclaredMethods()) {
                int modifiers = method.getModifiers();
                if (method.getName().equals(name) && Modifier.isNative(modifiers) && Modifier.isStatic(modifiers)) {
                    return MethodType.methodType(method.getReturnType(), method.getParameterTypes())
                            .toMethodDescriptorString();
                }
            }
            return "";
        } catch (ClassNotFoundException unknown) {
            return "";
        }
    }
}
